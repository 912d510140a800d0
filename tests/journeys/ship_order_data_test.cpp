/*
 * Feeds the ship order module hand-built sections and checks what it makes of them: cell states,
 * box numbers, badge counts, the stored record of ships, events and the gift bubble. Package
 * builds an order, Apply and Granting wrap one in a section, and Send hands it straight to the
 * module, without a round trip to the server. A null package means that no ship is here. The
 * module keeps its state between sends, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include "buildings/red/red_util.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/ship_order_red_views.h"
#include "player/item_data_module.h"
#include "protos/assets.h"
#include "protos/envelope.h"
#include "protos/order_records.h"
#include "services/input/gesture_service.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using State = BigOrder_GridState;
using testing::ElementsAre;

constexpr int kWheat = 1001;
constexpr int kCorn = 1002;
constexpr int kCoins = 1;

Ref<protos::Assets> Asset(int type, int cid, int num) {
  auto assets = MakeRef<protos::Assets>();
  assets->AssetsType = type;
  assets->AssetsCid = cid;
  assets->AssetsNum = num;
  return assets;
}

// An order of `goods` (item, count) over `cells` cells, with boxes on the given cells.
Ref<protos::ShipOrderInfoPackage> Package(std::vector<std::pair<int, int>> goods, int cells,
                                          int completeCount, std::vector<int> boxCells) {
  auto package = MakeRef<protos::ShipOrderInfoPackage>();
  package->completeCount = completeCount;
  for (size_t index = 0; index < goods.size(); ++index) {
    auto consumable = MakeRef<protos::ShipOrderConsumables>();
    // Ids start at 10, so an id never equals its own index.
    consumable->id = static_cast<int>(index) + 10;
    consumable->index = static_cast<int>(index);
    consumable->assets = Asset(1, goods.at(index).first, goods.at(index).second);
    package->consumables.push_back(consumable);
  }
  for (int index = 0; index < cells; ++index) {
    auto cell = MakeRef<protos::ShipOrderGiftGrid>();
    cell->index = index;
    package->giftGrid.push_back(cell);
  }
  // A box may name a cell that the order lacks; nothing here checks it against `cells`.
  for (const int cell : boxCells) {
    auto box = MakeRef<protos::ShipOrderGiftBox>();
    box->index = cell;
    box->assets.push_back(Asset(0, kCoins, 10));
    package->giftBox.push_back(box);
  }
  return package;
}

class ShipOrderDataJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }

  static Ref<ShipOrderDataModule> Ship() { return Injected<ShipOrderDataModule>(); }

  // As the server sends it, after the login.
  static void Apply(Ref<protos::ShipOrderInfoPackage> package,
                    std::vector<std::vector<Ref<protos::Assets>>> waiting = {}) {
    // Each inner list of `waiting` becomes one gift of its own, so two lists are two gifts even
    // when they hold the same item.
    auto section = MakeRef<protos::ShipOrderData>();
    section->infoPackage = std::move(package);
    for (auto& assets : waiting) {
      auto gift = MakeRef<protos::ShipOrderReceiveGift>();
      gift->assets = std::move(assets);
      section->unReceiveGifts.push_back(gift);
    }
    Send(section);
  }

  // With `login` set, the section counts as the state found at login, and a ship in it is not
  // announced as an arrival.
  static void Send(Ref<protos::ShipOrderData> section, bool login = false) {
    protos::Updates updates;
    updates.shipOrderData = std::move(section);
    Ship()->ToUpdateData(0, updates, login, nullptr);
  }

  // A section that hands out coins with this update.
  static Ref<protos::ShipOrderData> Granting(Ref<protos::ShipOrderInfoPackage> package, int coins) {
    auto section = MakeRef<protos::ShipOrderData>();
    section->infoPackage = std::move(package);
    // This gift is handed out with the update itself, unlike the waiting ones that Apply puts in
    // unReceiveGifts.
    section->receiveGift = MakeRef<protos::ShipOrderReceiveGift>();
    section->receiveGift->assets.push_back(Asset(0, kCoins, coins));
    return section;
  }

  // Has no behaviour: its address marks whose subscription it is, and the fixture's reference
  // keeps that address valid during the test.
  struct Listener : RefCounted {};
  Ref<Listener> _listener = MakeRef<Listener>();
  std::vector<bool> heard;
};

TEST_F(ShipOrderDataJourney, CellsAreLoadedOpenOrDroppedAndBoxesAreNumberedByTheCellsTheyFind) {
  // Two complete cells come first, then one open cell for each of the three goods (2 to 4), and
  // cells 5 and 6 are left over and dropped. Box 9 finds no cell and uses up no number, so the
  // boxes on 3 and 5 become 1 and 2; 0 means no box.
  Apply(Package({{kWheat, 1}, {kWheat, 1}, {kCorn, 1}}, 7, 2, {3, 9, 5}));
  std::vector<State> states;
  std::vector<int> boxes;
  for (const auto& cell : Ship()->gridList) {
    states.push_back(cell->gridstate);
    boxes.push_back(cell->BoxIndex());
  }
  EXPECT_THAT(states, ElementsAre(State::CompleteState, State::CompleteState,
                                  State::UnCompleteState, State::UnCompleteState,
                                  State::UnCompleteState, State::CancelState, State::CancelState));
  EXPECT_THAT(boxes, ElementsAre(0, 0, 0, 1, 0, 2, 0));
  EXPECT_EQ(Ship()->GetMaxCompletedIndex(), 5);
  EXPECT_EQ(Ship()->FullGridCount(), 2);
  EXPECT_EQ(Ship()->GetResetShipOrderPrice(), 0) << "no price while the ship is here";

  Apply(Package({{kWheat, 1}}, 3, 0, {}));
  EXPECT_THROW(Ship()->GetMaxCompletedIndex(), std::runtime_error) << "a track without boxes";
  Apply(nullptr);
  EXPECT_FALSE(Ship()->ExistShipOrder());
  EXPECT_THROW(Ship()->GetMaxCompletedIndex(), std::runtime_error);
}

TEST_F(ShipOrderDataJourney, WaitingGiftsMergeByItemAndOutweighWhatCanBeLoaded) {
  const int wheat = Game::DataItem()->getItemNumById(kWheat);
  ASSERT_GT(wheat, 0);
  // Five goods the player holds: only the four in the slots count on the HUD.
  Apply(Package({{kWheat, 1}, {kWheat, 1}, {kWheat, 1}, {kWheat, 1}, {kWheat, 1}}, 5, 0, {4}));
  EXPECT_EQ(Ship()->GetFeatureRedCount(), 4);
  // A rank, not a count: 3 when gifts wait, 2 when something can be loaded, 1 when a ship is here
  // but nothing can be loaded.
  EXPECT_EQ(Ship()->GetRedCount(), 2);
  Apply(Package({{kCorn, 99}}, 1, 0, {0}));
  EXPECT_EQ(Ship()->GetRedCount(), 1) << "nothing can be loaded";

  Apply(Package({{kCorn, 99}}, 1, 0, {0}),
        {{Asset(1, kWheat, 2), Asset(0, kCoins, 5)}, {Asset(1, kWheat, 3)}});
  EXPECT_EQ(Ship()->GetRedCount(), 3);
  ASSERT_EQ(Ship()->unreceiveDataList.size(), 2u);
  EXPECT_EQ(Ship()->unreceiveDataList.at(0).dataid, kWheat);
  // Wheat adds up over both gifts, 2 + 3 = 5, while the coins' 5 comes from the first gift alone.
  EXPECT_EQ(Ship()->unreceiveDataList.at(0).rewardNum, 5);
  EXPECT_EQ(Ship()->unreceiveDataList.at(1).rewardNum, 5);
  Apply(nullptr, {{Asset(1, kWheat, 1)}});
  EXPECT_EQ(Ship()->GetRedCount(), 3) << "gifts wait whether or not the ship is here";
}

TEST_F(ShipOrderDataJourney, ADepartureIsCountedAndTheNextShipRaisesTheNewShipFlag) {
  // Saved before the ship arrives, with the last index behind the current one. The arrival brings
  // 1 up to 2 and raises the flag.
  Game::Storage()->UserSave(StorageTag::IsShowShipUIFlag, LocalShipData{1, 2, false});
  Apply(Package({{kWheat, 1}}, 1, 0, {0}));
  auto seen = Game::Storage()->UserLoad<LocalShipData>(StorageTag::IsShowShipUIFlag);
  EXPECT_EQ(seen.LastIndex, 2);
  EXPECT_EQ(seen.CurIndex, 2);
  EXPECT_TRUE(seen.IsShowFlag);

  // The departure moves the current index on to 3 and leaves the last at 2, so they differ again,
  // as they did before the arrival above.
  Apply(nullptr);
  seen = Game::Storage()->UserLoad<LocalShipData>(StorageTag::IsShowShipUIFlag);
  EXPECT_EQ(seen.LastIndex, 2);
  EXPECT_EQ(seen.CurIndex, 3);
  EXPECT_FALSE(seen.IsShowFlag);
}

TEST_F(ShipOrderDataJourney,
       OnlyShipsThatComeOrGoAfterTheLoginAreHeardOfAndALeavingOneShowsItsGifts) {
  // Clears the ship before listening starts, so that the next section brings one in at login.
  Send(MakeRef<protos::ShipOrderData>(), true);
  EventSystem::Instance().Listen(LocalMessageType::CC_ShipOrderStatusChanged,
                                 {_listener.get(), [this](const EventObject& event) {
                                    heard.push_back(event.m_eventData.GetOr<bool>(false));
                                  }});
  auto docked = MakeRef<protos::ShipOrderData>();
  docked->infoPackage = Package({{kWheat, 1}}, 1, 0, {0});
  // The added 100'000 comes back below as 100 seconds plus five, so this time counts in
  // thousandths of a second.
  docked->time = TimeUtil::GetServerSeconds() + 100'000;
  Send(docked, true);
  EXPECT_TRUE(heard.empty()) << "the login's ship was there all along";
  EXPECT_NEAR(Ship()->GetRemainSecond(), 105, 1) << "asked for a little after the moment";

  // Takes the ship away as login state, which adds no false to `heard`; the next send is then a
  // real arrival.
  Send(MakeRef<protos::ShipOrderData>(), true);
  Send(Granting(Package({{kWheat, 1}}, 1, 0, {0}), 10));
  // Gives the view time to open, since a check right after the send could pass too early.
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ShipOrderRewardView")) << "gifts come with the departure, not here";
  Send(Granting(nullptr, 30));
  player.WaitFor("ShipOrderRewardView/ItemContent");
  EXPECT_THAT(heard, ElementsAre(true, false));
  EXPECT_FALSE(Injected<IGestureService>()->IsLockScreen(LockType::All));
}

// The lighthouse's bubble of gifts to receive shows one gift, and a heap of them from three on.
TEST_F(ShipOrderDataJourney, TheLighthousesGiftBubbleShowsAHeapFromThreeGifts) {
  for (const auto& [gifts, heap] : {std::pair{1, false}, {2, false}, {3, true}}) {
    // Each gift holds a single asset, so the bubble's choice follows the number of gifts.
    Apply(Package({{kWheat, 1}}, 3, 3, {}), std::vector(gifts, std::vector{Asset(0, kCoins, 10)}));
    const Handle<Node> bubble = RedUtil::SetRedNodeShipOrderReceive();
    // Switched off while the view is added, so that switching it on activates the view with the
    // gifts already applied.
    bubble->SetActive(false);
    bubble->GetOrAdd<ShipOrderRedReceiveView>();
    bubble->SetActive(true);
    ASSERT_EQ(bubble->ChildCount(), 2);
    EXPECT_EQ(bubble->Child(0)->ActiveSelf(), !heap) << gifts << " gifts";
    EXPECT_EQ(bubble->Child(1)->ActiveSelf(), heap) << gifts << " gifts";
    // Given back in each round, before the next one asks for a bubble.
    RedUtil::ReleaseRedNote(bubble);
  }
}

}  // namespace
}  // namespace thornvale
