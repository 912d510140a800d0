#include <gmock/gmock.h>
#include <algorithm>
#include <optional>
#include <string>

#include "activities/sign_in/action_sequence.h"
#include "core/game.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "player/currency_data_module.h"
#include "player/item_data.h"
#include "player/item_data_module.h"
#include "sandbox/rules/assets.h"
#include "tables/Item.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/common/drops/hud_drop_view.h"
#include "ui/common/rewards/fly_reward_view.h"
#include "ui/common/rewards/get_custom_or_building_view.h"
#include "ui/common/rewards/open_chest_box_extension.h"
#include "ui/common/rewards/reward_module.h"
#include "ui/ui_service.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

constexpr int kWheat = 1001;
constexpr int kPlank = 1503;
constexpr int kSupplyBox = 1901;

// Adds up the coins that reach the HUD.
struct CoinCounter : RefCounted, EventObserver {
  void handleEvent(const EventObject& event) override {
    const auto arrival = event.Data<CurrencyArrival>();
    if (arrival.type == CurrencyType::Co) landed += arrival.count;
  }
  int landed = 0;
};

class RewardJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    Game::Event().subscribeEvent(LocalMessageType::RefreshHudCurrencies, coins.get());
  }
  Callback<> Count() {
    return {kNoOwner, [this] { ++calls; }};
  }
  void WaitForDrops() {
    player.WaitFor("HudDropView", 6);
    player.WaitUntilGone("HudDropView", 10);
    player.Wait(0.1);
  }
  // The scale of each icon in flight to the warehouse or a button, against the interface's.
  std::vector<float> FlyingScales() {
    const float canvasScale = Game::UI()->Canvas()->WorldScale().x;
    std::vector<float> scales;
    for (const Handle<Node>& icon : player.Find("HudDropView/ItemRoot")->Children()) {
      if (icon->ActiveInTree()) scales.push_back(icon->WorldScale().x / canvasScale);
    }
    return scales;
  }

  struct RewardPopup {
    const char* view;
    std::function<void()> open;
    // Until the popup is ready for its button.
    float ready;
    int backs;
    int coinsLanding;
  };
  // Each popup that shows a reward, with the back keys that take it through its button.
  std::vector<RewardPopup> RewardPopups() {
    return {
        {"RewardView", [&] { OpenView("RewardView", RewardModule(prize, Count())); }, 2, 2, 120},
        {"RewardView", [&] { OpenView("RewardView", RewardModule(prize, Count(), false)); }, 2, 1,
         0},
        {"RewardView1", [&] { OpenView("RewardView1", RewardModule(prize, Count())); }, 2.5f, 2,
         120},
        {"JouneryPhotoPackageRewardView",
         [&] { OpenView("JouneryPhotoPackageRewardView", RewardModule(prize, Count())); }, 2, 1, 0},
        {"RareRewardView",
         [&] {
           OpenView("RareRewardView", RareRewardData{MakeRef<ItemData>(kSupplyBox, 1), Count()});
         },
         1, 1, 0},
        {"OpenChestBoxView",
         [&] { OpenChestBoxExtension::OpenChestBoxViewNoQue({}, prize, {}, Count()); }, 2, 1, 120},
        {"PopupRewardView",
         [&] {
           OpenView("PopupRewardView",
                    PopupRewardViewData{{{RewardDataType::Item, kPlank, 2}}, false, Count()});
         },
         4, 1, 0},
        {"GetCustomOrBuildingView",
         [&] {
           OpenView("GetCustomOrBuildingView",
                    GetCustomOrBuildingViewData{GetFunType::GetBuilding, 0, 850001, Count()});
         },
         1, 1, 0},
        {"FlyRewardView",
         [&] {
           OpenView("FlyRewardView",
                    FlyRewardViewData(prize[1], "", {-400, -300, 0},
                                      FlyRewardViewData::EffectType::ShowType, Count()));
         },
         0.5f, 1, 0},
    };
  }

  const std::vector<AssetsEntry> prize = {AssetsEntry::OfCurrency(CurrencyType::Co, 120),
                                          AssetsEntry::OfItem(kPlank, 2),
                                          AssetsEntry::OfCurrency(CurrencyType::Di, 3)};
  Ref<CoinCounter> coins = MakeRef<CoinCounter>();
  int calls = 0;
};

TEST_F(RewardJourney, TheWarehouseCountStartsLowAndClimbsAsGoodsLand) {
  const auto used = [] {
    return std::stoi(FindOpenView<HudDropView>()->Find<Text>("Num")->GetText());
  };
  const int held = Game::DataItem()->CurWareHouseCapacity();
  DropHelper::Drop(DropSetting(kWheat, 4), Count());
  DropHelper::Drop(DropSetting(CurrencyType::Co, 100), Count());
  DropHelper::Drop(DropSetting(AssetsType::Building, 404, 1), Count());
  EXPECT_EQ(used(), held - 4);
  player.Wait(0.7);
  player.Shot("in flight");
  EXPECT_EQ(coins->landed, 0);

  player.WaitUntil("the wheat has landed", [&] { return used() == held; }, 3);
  EXPECT_EQ(calls, 0);
  WaitForDrops();
  EXPECT_EQ(coins->landed, 100);
  EXPECT_EQ(calls, 3);
}

// However the camera is zoomed, and whether it starts on the island or on the interface, a drop
// flies at its icon's size on the HUD.
TEST_F(RewardJourney, ADropFliesAtItsIconsSizeWhereverItStarts) {
  constexpr ScreenPoint kMiddle{960, 540};
  const Vec2 onIsland(WorldUtil::CellPos2WorldPos(Vec3i(island::kCottage, 0)));
  const Vec2 onHud(player.Find("hud_main/Level")->Position());
  const struct {
    const char* start;
    std::function<void()> zoom;
    DropSetting drop;
  } cases[] = {
      {"the HUD's own start", [] {}, DropSetting(kWheat, 1)},
      {"a button", [] {}, DropSetting(kWheat, 1).From(onHud)},
      {"the island", [] {}, DropSetting(kWheat, 1).From(onIsland, PosType::World)},
      {"the island zoomed in", [&] { player.Wheel(kMiddle, 3); },
       DropSetting(kWheat, 1).From(onIsland, PosType::World)},
      {"the island zoomed out", [&] { player.Pinch(kMiddle, 600, 100); },
       DropSetting(kWheat, 1).From(onIsland, PosType::World)},
  };
  const float iconScale = Item_items::Get(kWheat)->dropScale;
  for (const auto& [start, zoom, drop] : cases) {
    zoom();
    player.Wait(1);
    DropHelper::Drop(drop, Count());
    // Past the hop, in the flight itself.
    player.Wait(0.6);
    EXPECT_THAT(FlyingScales(), ElementsAre(FloatNear(iconScale, 0.01f))) << "from " << start;
    WaitForDrops();
  }
}

// A building that is won rises at its icon's size, and only then shrinks into the store button.
TEST_F(RewardJourney, AWonBuildingRisesAtItsIconsSize) {
  constexpr int kFlowerbed = 850001, kFence = 850007, kBenchBlueprint = 850103;
  for (const int building : {kFlowerbed, kFence, kBenchBlueprint}) {
    DropHelper::Drop(DropSetting(AssetsType::Item, building, 1), Count());
    // Past its hop and its rise, while it waits to leave.
    player.Wait(0.9);
    if (building == kFlowerbed) player.Shot("a building won");
    const float iconScale = Item_items::Get(building)->dropScale;
    EXPECT_GT(iconScale, 0) << building;
    EXPECT_THAT(FlyingScales(), ElementsAre(FloatNear(iconScale, 0.01f))) << building;
    WaitForDrops();
  }
  EXPECT_EQ(calls, 3);
}

// A drop whose own target the view lacks lands on the item target instead of breaking the view.
TEST_F(RewardJourney, ADropWhoseTargetIsMissingLandsOnTheItemTarget) {
  constexpr int kFlowerbed = 850001;
  DropHelper::Drop(DropSetting(AssetsType::Item, kFlowerbed, 1), Count());
  player.Find("HudDropView/OtherTarget")->DestroyNow();
  const Vec3 target = player.Find("HudDropView/Target")->Position();
  Vec3 last{};
  player.WaitUntil(
      "the building has landed",
      [&] {
        if (!player.Sees("HudDropView/ItemRoot")) return true;
        for (const Handle<Node>& icon : player.Find("HudDropView/ItemRoot")->Children()) {
          if (icon->ActiveInTree()) last = icon->Position();
        }
        return false;
      },
      6);
  player.Wait(0.1);
  EXPECT_EQ(calls, 1);
  EXPECT_LT(glm::distance(last, target), 40) << "last seen at " << last.x << ", " << last.y;
}

// Coins, diamonds and goods leave from where they were won, stars and energy from the view's own
// places to start from, as their curved flights do; and each stays in sight on its way, though the
// place it was won at is at the edge of the screen.
TEST_F(RewardJourney, EachKindOfDropLeavesFromItsPlaceAndStaysInSight) {
  const Handle<Node> barn = player.Find("FeaturesView/WareHouseBtn");
  const struct {
    const char* kind;
    DropSetting drop;
    // Where it appears; none for the place it was won at, the barn's button.
    const char* startsAt = nullptr;
  } cases[] = {
      {"experience", DropSetting(CurrencyType::Ex, 5), "ExpStartTarget"},
      {"energy", DropSetting(CurrencyType::Vi, 5), "PowerStartTarget"},
      {"coins", DropSetting(CurrencyType::Co, 50)},
      {"diamonds", DropSetting(CurrencyType::Di, 2)},
      {"wheat", DropSetting(kWheat, 1)},
  };
  for (const auto& [kind, drop, startsAt] : cases) {
    DropSetting from = drop;
    DropHelper::Drop(from.From(Vec2(barn->Position())), Count());
    Vec2 seen{};
    player.WaitUntil(
        "the drop to appear",
        [&] {
          const auto icons = screen_search::FindAll("HudDropView/Icon");
          const auto shown = std::ranges::find_if(icons, screen_search::IsVisible);
          if (shown != icons.end()) seen = screen_search::ScreenCentre(*shown);
          return shown != icons.end();
        },
        3);
    const Vec2 start = screen_search::ScreenCentre(
        startsAt ? player.Find(std::string("HudDropView/") + startsAt) : barn);
    EXPECT_LT(glm::distance(seen, start), 40)
        << kind << " appeared at " << seen.x << ", " << seen.y;
    const Rect screen{0, 0, static_cast<float>(Screen::Width()),
                      static_cast<float>(Screen::Height())};
    std::optional<Vec2> outOfSight;
    player.WaitUntil(
        "the drop to land",
        [&] {
          for (const Handle<Node>& icon : screen_search::FindAll("HudDropView/Icon")) {
            const Rect drawn = ScreenRect(icon);
            if (icon->ActiveInTree() && !screen.Overlaps(drawn)) outOfSight = drawn.center();
          }
          return !player.Sees("HudDropView");
        },
        10);
    EXPECT_FALSE(outOfSight) << kind << " went out of sight at " << outOfSight->x;
  }
}

TEST_F(RewardJourney, AnEntryThatHasNoRowIsLeftOutAndTheRestFly) {
  constexpr int kUnknown = 999999;
  DropHelper::Drop(DropSetting({AssetsEntry::OfCurrency(CurrencyType::Co, 40),
                                AssetsEntry::OfItem(kUnknown, 2),
                                {AssetsType::Building, kUnknown, 1},
                                {AssetsType::PetSanctuaryScore, kUnknown, 3}}),
                   Count());
  WaitForDrops();
  EXPECT_EQ(coins->landed, 40);
  EXPECT_EQ(calls, 1);
}

TEST_F(RewardJourney, ClosingTheDropsMidFlightStillCallsBackOnce) {
  DropHelper::Drop(DropSetting(prize), Count());
  player.Wait(0.5);
  Game::UI()->CloseView("HudDropView");
  player.Wait(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(RewardJourney, TheRewardPopupExplainsAndThenFliesItsRewardsEveryTime) {
  for (int opening = 1; opening <= 2; ++opening) {
    OpenView("RewardView", RewardModule(prize, Count()));
    player.Wait(2);
    player.Tap("RewardView/awardContent_1/*[1]/Icon");
    player.Wait(0.2);
    player.Shot("rewards");
    EXPECT_TRUE(player.SeesText(Game::Localize("item_plank")));
    player.Tap("RewardView/confirmBtn");
    WaitForDrops();
    EXPECT_FALSE(player.Sees("RewardView"));
    EXPECT_EQ(calls, opening);
    EXPECT_EQ(coins->landed, 120 * opening);
  }
}

// The HUD holds a gain back until its drop lands. A popup that the game takes away before its
// flight, as a guide that starts away from home clears the screen, flies nothing: the bar shows
// the experience all the same, where it waited for it until the next experience came.
TEST_F(RewardJourney, RewardsThatThePopupTookAwayUnflownShowOnTheHud) {
  constexpr int kExperience = 7;
  const std::vector<AssetsEntry> gains = {AssetsEntry::OfCurrency(CurrencyType::Co, 40),
                                          AssetsEntry::OfCurrency(CurrencyType::Ex, kExperience)};
  for (const char* popup : {"RewardView", "RewardView1"}) {
    SCOPED_TRACE(popup);
    const int experience = Game::DataCurrency()->GetCurrencyNum(CurrencyType::Ex);
    server.Give(sandbox::Coins(40));
    server.Give(sandbox::Experience(kExperience));
    player.Sync();
    OpenView(popup, RewardModule(gains, Count()));
    player.Wait(1);
    Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel(true);
    player.Wait(4);

    EXPECT_FALSE(player.Sees(popup));
    EXPECT_EQ(player.Reads("hud_main/Exp_Text"), Format("{0}/30", experience + kExperience));
    EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  }
}

TEST_F(RewardJourney, TheRewardPopupLeavesOutRewardsThatNoRowShowsAndFliesTheRest) {
  constexpr int kUnknown = 999999;
  const RewardDataType kKinds[] = {RewardDataType::Item,         RewardDataType::Currency,
                                   RewardDataType::Building,     RewardDataType::HeadFrame,
                                   RewardDataType::DiscountBuff, RewardDataType::JouneryPhotos};
  std::vector<RewardTemplate> rewards = {{RewardDataType::Item, kPlank, 2}};
  for (const RewardDataType kind : kKinds) {
    ExpectError(Format("No table row shows the reward {0} of kind {1}", kUnknown, EnumName(kind)));
    rewards.emplace_back(kind, kUnknown, 1);
  }
  OpenView("RewardView", RewardModule(rewards, Count()));
  player.Wait(2);
  EXPECT_EQ(player.Count("RewardView/awardContent_1/*"), 1);
  player.Tap("RewardView/confirmBtn");
  WaitForDrops();
  EXPECT_EQ(calls, 1);
}

TEST_F(RewardJourney, ABoxThatOpensByItselfFliesOnceHoweverOftenItIsTapped) {
  const Ref<BaseUIView> box = OpenView("RewardView1", RewardModule(prize, Count()));
  player.Tap(ScreenPoint{200, 300});
  player.Wait(2.2);
  player.Shot("opened");
  for (int tap = 0; tap < 3; ++tap) player.Tap(ScreenPoint{200, 300});
  player.Wait(6);
  EXPECT_EQ(coins->landed, 120);
  EXPECT_EQ(calls, 1);
  // Closed, the box is whole again and its burst put away for the next opening.
  ASSERT_FALSE(box->IsOpen());
  EXPECT_TRUE(box->Find("Box")->ActiveSelf());
  EXPECT_FALSE(box->Find("ui_baoxiang_baokai")->ActiveSelf());
}

TEST_F(RewardJourney, TheChestIgnoresTapsUntilItIsOpenAndThenDrops) {
  size_t slots = 0;
  OpenChestBoxExtension::OpenChestBoxViewNoQue(
      {}, prize, {kNoOwner, [&](const std::vector<ChestSlot>& shown) { slots = shown.size(); }},
      Count());
  player.Tap(ScreenPoint{200, 300});
  player.Back();
  player.Wait(2);
  player.Shot("chest");
  ASSERT_TRUE(player.Sees("OpenChestBoxView"));
  player.Tap(ScreenPoint{200, 300});
  WaitForDrops();
  EXPECT_EQ(slots, 3);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(coins->landed, 120);

  OpenChestBoxExtension::OpenChestBoxView({}, {AssetsEntry::OfItem(kWheat, 5)}, prize);
  player.Wait(2);
  player.Shot("chest with a second row");
  WaitForDrops();
  EXPECT_EQ(coins->landed, 240);
}

// An asset that no row shows, or an item of a quality that has no colours, keeps a bare cell and
// does not fly; the chest still opens, and a tap or the back key closes it.
TEST_F(RewardJourney, AChestWithBadDataStillOpensAndCloses) {
  ExpectError("No table row shows the reward 999999 of kind Item");
  ExpectError("No table row shows the reward 12345 of kind Currency");
  ExpectError(Format("The item {0} has the quality 9, which has no colours", kWheat));
  // Wheat is given a quality without colours for this test only.
  const struct QualityBack {
    Ref<Item_items> row;
    int quality;
    ~QualityBack() { row->quality = quality; }
  } wheat{Item_items::Get(kWheat), std::exchange(Item_items::Get(kWheat)->quality, 9)};
  const std::vector<AssetsEntry> chest = {AssetsEntry::OfItem(999999, 1),
                                          {AssetsType::Currency, 12345, 5},
                                          AssetsEntry::OfItem(kWheat, 2),
                                          AssetsEntry::OfCurrency(CurrencyType::Co, 120)};
  const std::pair<const char*, std::function<void()>> closings[] = {
      {"tap", [&] { player.Tap(ScreenPoint{200, 300}); }}, {"back", [&] { player.Back(); }}};
  for (const auto& [closing, close] : closings) {
    size_t slots = 0;
    const int callsBefore = calls, coinsBefore = coins->landed;
    OpenChestBoxExtension::OpenChestBoxViewNoQue(
        {}, chest, {kNoOwner, [&](const std::vector<ChestSlot>& shown) { slots = shown.size(); }},
        Count());
    player.Wait(2);
    player.Shot(Format("a chest with bad data, closed by {0}", closing));
    ASSERT_TRUE(player.Sees("OpenChestBoxView")) << closing;
    close();
    player.WaitUntilGone("OpenChestBoxView", 1);
    WaitForDrops();
    EXPECT_EQ(slots, 4) << closing;
    EXPECT_EQ(calls, callsBefore + 1) << closing;
    EXPECT_EQ(coins->landed, coinsBefore + 120) << closing;
  }
}

TEST_F(RewardJourney, AHeroInAChestShowsByItsCard) {
  constexpr int kBrambleCard = 23001;
  OpenChestBoxExtension::OpenChestBoxViewNoQue(
      {}, {{AssetsType::Hero, kBrambleCard, 1}, AssetsEntry::OfCurrency(CurrencyType::Co, 10)}, {},
      Count());
  player.Wait(2);
  player.Shot("a hero in the chest");
  std::vector<bool> pictured;
  for (const Handle<Node>& slot : player.Find("OpenChestBoxView/RewardRoot")->Children()) {
    if (!slot->ActiveSelf()) continue;
    if (const Handle<Node> icon = slot->FindDeep("Icon"))
      pictured.push_back(static_cast<bool>(icon->Get<Image>()->sprite));
  }
  EXPECT_THAT(pictured, ElementsAre(true, true));
  player.Tap(ScreenPoint{200, 300});
  WaitForDrops();
  EXPECT_EQ(coins->landed, 10);
}

TEST_F(RewardJourney, TheBoxPopupClosesOnlyOnceEveryRewardIsOut) {
  OpenView("PopupRewardView", PopupRewardViewData{{{RewardDataType::Item, kPlank, 2},
                                                   {RewardDataType::Currency, 2, 5, true}},
                                                  false,
                                                  Count()});
  player.Tap(ScreenPoint{200, 300});
  player.WaitFor("PopupRewardView/Hint", 6);
  player.Shot("box");
  player.Tap(ScreenPoint{200, 300});
  player.WaitUntilGone("PopupRewardView", 1);
  EXPECT_EQ(calls, 1);
}

// A building shows as the item that lists it and a hero by its card; a reward that no row shows is
// left out, and the others pop as ever.
TEST_F(RewardJourney, TheBoxPopupLeavesOutRewardsThatNoRowShows) {
  ExpectError("No table row shows the reward 999999 of kind Item");
  ExpectError("No table row shows the reward 777 of kind Building");
  ExpectError("No table row shows the reward 12345 of kind Currency");
  constexpr int kAirport = 43080012;
  constexpr int kBramble = 23001;  // A card.
  OpenView("PopupRewardView",
           PopupRewardViewData{{{RewardDataType::Item, 999999, 1},
                                {RewardDataType::Item, kPlank, 2},
                                {RewardDataType::Building, 777, 1},
                                {RewardDataType::Building, kAirport, 1},
                                {static_cast<RewardDataType>(AssetsType::Hero), kBramble, 1},
                                {RewardDataType::Currency, 12345, 5}},
                               false,
                               Count()});
  player.Tap(ScreenPoint{200, 300});
  player.WaitFor("PopupRewardView/Hint", 10);
  player.Shot("box without the unknown");
  EXPECT_EQ(player.Count("PopupRewardView/Root/*"), 3);
  player.Tap(ScreenPoint{200, 300});
  player.WaitUntilGone("PopupRewardView", 1);
  EXPECT_EQ(calls, 1);
}

TEST_F(RewardJourney, SingleRewardsCallBackWhenTheyHaveBeenSeen) {
  OpenView("RareRewardView", RareRewardData{MakeRef<ItemData>(kSupplyBox, 1), Count()});
  player.Wait(1);
  player.Tap("RareRewardView/confirmBtn");
  WaitForDrops();
  OpenView("JouneryPhotoPackageRewardView", RewardModule(prize, Count()));
  player.Wait(2);
  player.Tap("JouneryPhotoPackageRewardView/confirmBtn");
  OpenView("FlyRewardView", FlyRewardViewData(prize[1], "", {-400, -300, 0},
                                              FlyRewardViewData::EffectType::ShowType, Count()));
  player.WaitUntilGone("FlyRewardView", 3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(coins->landed, 0);
}

// The one view shows every flight: a reward opened while another flies takes its place, and each
// close action runs once the view has gone.
TEST_F(RewardJourney, ARewardOpenedWhileAnotherFliesTakesItsPlaceAndKeepsBothCloseActions) {
  using Effect = FlyRewardViewData::EffectType;
  const auto fly = [&](Effect effect) {
    OpenView("FlyRewardView", FlyRewardViewData(prize[1], "", {-400, -300, 0}, effect, Count()));
  };
  fly(Effect::HidenType);
  player.WaitUntilGone("FlyRewardView", 2);
  ASSERT_EQ(calls, 1);

  fly(Effect::ShowType);
  player.Wait(0.3);
  player.Shot("flying after a fading one");

  fly(Effect::ShowType);
  player.Wait(1.45);  // The first flight would have ended by now; the second lasts 1.6 s.
  EXPECT_TRUE(player.Sees("FlyRewardView"));
  EXPECT_EQ(calls, 1);
  player.WaitUntilGone("FlyRewardView", 1);
  EXPECT_EQ(calls, 3);
}

// The back key takes the way out of each popup's button: what the popup leads to still comes, once.
TEST_F(RewardJourney, TheWayBackOutOfEachRewardPopupStillLeadsOn) {
  for (const auto& [view, open, ready, backs, coinsLanding] : RewardPopups()) {
    const int callsBefore = calls, coinsBefore = coins->landed;
    open();
    player.Wait(ready);
    ASSERT_TRUE(player.Sees(view)) << view;
    for (int back = 0; back < backs; ++back) player.Back();
    player.WaitUntilGone(view, 3);
    if (coinsLanding > 0) WaitForDrops();
    player.Wait(0.5);
    EXPECT_EQ(calls, callsBefore + 1) << view;
    EXPECT_EQ(coins->landed, coinsBefore + coinsLanding) << view;
    EXPECT_FALSE(player.Sees("Popup_tip_twoBtnOneX")) << view;
  }
}

// Two rewards given at once, as a step's and its box's, show one after the other: the second waits
// for the first to be closed, and then all that both gave lands.
TEST_F(RewardJourney, ARewardPopupOpenedWhileItShowsAnotherShowsNext) {
  for (const auto& [view, open, ready, backs, coinsLanding] : RewardPopups()) {
    // A flight takes the place of the one before it.
    if (view == std::string_view("FlyRewardView")) continue;
    const int callsBefore = calls, coinsBefore = coins->landed;
    open();
    open();
    for (int turn = 1; turn <= 2; ++turn) {
      player.Wait(ready);
      ASSERT_TRUE(player.Sees(view)) << view << ", turn " << turn;
      if (turn == 2) player.Shot(Format("{0} in its turn", view));
      for (int back = 0; back < backs; ++back) player.Back();
      player.WaitUntil("the popup has closed", [&] { return calls == callsBefore + turn; }, 3);
      if (turn == 1) player.WaitFor(view, 1);
    }
    player.WaitUntilGone(view, 3);
    if (coinsLanding > 0) WaitForDrops();
    player.Wait(0.5);
    EXPECT_FALSE(player.Sees(view)) << view;
    EXPECT_EQ(calls, callsBefore + 2) << view;
    EXPECT_EQ(coins->landed, coinsBefore + 2 * coinsLanding) << view;
  }
}

// A sequence's step that opens a reward popup while it shows other rewards goes on once its own
// rewards have been closed, not the ones before.
TEST_F(RewardJourney, AStepWhoseRewardWaitsItsTurnGoesOnAfterItsOwnClosing) {
  OpenView("RewardView", RewardModule(prize, Count(), false));
  player.Wait(2);
  bool wentOn = false;
  const auto steps = MakeRef<ActionGroup>();
  steps->Add<PopopRewardUI>("RewardView", Payload(RewardModule(prize, Count(), false)))
      ->OnComplete({kNoOwner, [&] { wentOn = true; }})
      ->Start();
  player.Back();
  player.WaitUntil("the first has closed", [&] { return calls == 1; }, 3);
  player.WaitFor("RewardView", 1);
  player.Wait(2);
  EXPECT_FALSE(wentOn);
  player.Back();
  player.WaitUntilGone("RewardView", 3);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(wentOn);
}

// What waits goes with the popup when the screen is cleared, as on a return to the login.
TEST_F(RewardJourney, RewardsWaitingForAPopupGoWithItWhenTheScreenIsCleared) {
  OpenView("RewardView", RewardModule(prize, Count()));
  OpenView("RewardView", RewardModule(prize, Count()));
  player.Wait(1);
  Game::UI()->CloseAllView();
  player.Wait(1);
  EXPECT_FALSE(player.Sees("RewardView"));
}

}  // namespace
}  // namespace thornvale
