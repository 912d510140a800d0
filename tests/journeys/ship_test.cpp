#include <string>
#include <vector>

#include "core/game.h"
#include "engine/render/sprite_renderer.h"
#include "engine/widgets/canvas.h"
#include "orders/ship/ship_order_boat_view.h"
#include "orders/ship/ship_order_building_view.h"
#include "orders/ship/ship_order_data_module.h"
#include "orders/ship/ship_order_red_views.h"
#include "player/item_data_module.h"
#include "player/utility.h"
#include "protos/building.h"
#include "protos/currency.h"
#include "protos/item.h"
#include "protos/ranking.h"
#include "protos/ship_order.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/visits.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

constexpr int kShipLevel = 3;
constexpr int kRankLevel = 5;
constexpr int kWheat = 1001;
constexpr int kCorn = 1002;
constexpr int kCarrot = 1003;
constexpr int kTicket = 43020001;
constexpr int kDiscountAsset = 7;
constexpr int kFifthOffDiamonds = 2001;
constexpr int kFirstOrderGoods = 5;
constexpr int kFirstCellCoins = 40;
constexpr ScreenPoint kBesideTheCards{200, 300};

class ShipJourney : public Journey {
 protected:
  void SetUp() override {
    player.EnterIsland();
    server.SetLevel(kShipLevel);
    server.Give(sandbox::Items(kWheat, 3));
    server.Give(sandbox::Items(kCorn, 1));
    server.Arrange(sandbox::KeepNeighboursOffTheBoards);
    player.Restart();
    player.WaitUntilQuiet();
  }
  static Ref<ShipOrderDataModule> Ship() { return Injected<ShipOrderDataModule>(); }
  static int ShipSlots() { return 4; }
  static std::string Slot(int index) {
    return "ShipOrderView/Content/*[" + std::to_string(index) + "]";
  }
  void OpenShip() { player.OpenBy(island::kLighthouseTop, "ShipOrderView/Content"); }
  // From an open ship, which then sails.
  void LoadTheFirstShip() {
    for (int load = 0; load < kFirstOrderGoods; ++load) {
      player.Tap(Slot(load % ShipSlots()) + "/shipmentButton");
      player.WaitUntilQuiet();
      player.Wait(2);
    }
    player.WaitUntilGone("ShipOrderView");
  }
  // The goods that the first ship asks for, and diamonds to call the next one.
  void GiveTheFirstShipsGoods() {
    server.Give({sandbox::Items(kWheat, 7), sandbox::Items(kCorn, 5), sandbox::Items(kCarrot, 2),
                 sandbox::Diamonds(200)});
    player.Restart();
    player.WaitUntilQuiet();
  }
  // Loads the first ship, puts its thanks away and sees it off.
  void SeeTheFirstShipOff() {
    GiveTheFirstShipsGoods();
    OpenShip();
    LoadTheFirstShip();
    player.WaitFor("ShipOrderRewardView/ItemContent");
    player.Wait(10);
    player.Tap(kBesideTheCards);
    player.WaitUntilGone("ShipOrderRewardView");
    player.WaitUntilQuiet();
  }
  // The shown ship's place and how much of it is seen.
  static std::pair<Vec3, float> ShipInSight() {
    for (const auto& ship : FindAllInScene<ShipOrderBoatView>()) {
      if (!ship->GetNode()->ActiveInTree()) continue;
      const auto hull = ship->GetNode()->FindDeep<SpriteRenderer>("Hull");
      return {hull->GetNode()->Position(), hull->color.a};
    }
    throw std::logic_error("no ship is shown");
  }
  static Handle<Node> WaitingGift() {
    for (const auto& lighthouse : FindAllInScene<ShipOrderBuildingView>())
      return lighthouse->GetNode()->Find("UnReceiveItemRoot");
    throw std::logic_error("no lighthouse");
  }
  // The time left until the ship is back, over the lighthouse while it is away.
  static Handle<Node> ReturnCountdown() {
    for (const auto& bubble : FindAllInScene<ShipOrderRedTipView>())
      return bubble->GetNode()->Find("bgImage/SurplusTime");
    throw std::logic_error("no bubble waits for the ship");
  }
  // Whether a card still face down shows the picture of a currency, as though it paid that one.
  bool ACardBackShowsACurrency() {
    std::vector<Ref<Texture>> currencies;
    for (const char* name : {"coin", "diamond", "experience", "energy"})
      currencies.push_back(LoadAsset<Sprite>(std::string("Atlas/ItemIcon/") + name)->texture);
    const auto same = [](const Ref<Texture>& one, const Ref<Texture>& other) {
      return one->Size() == other->Size() && one->Pixels().pixels == other->Pixels().pixels;
    };
    for (const auto& image :
         player.Find("ShipOrderRewardView/ItemContent")->GetAllInChildren<Image>()) {
      if (!image->sprite || !screen_search::IsVisible(image->GetNode())) continue;
      for (const auto& currency : currencies)
        if (same(image->sprite->texture, currency)) return true;
    }
    return false;
  }
  static size_t ShipsShown() {
    size_t shown = 0;
    for (const auto& ship : FindAllInScene<ShipOrderBoatView>())
      shown += ship->GetNode()->ActiveInTree();
    return shown;
  }
};

TEST_F(ShipJourney, ALoadedSlotFillsACellAndItsGiftIsCollectedAtTheLighthouse) {
  ASSERT_TRUE(Ship()->ExistShipOrder());
  const int wheat = server.Stock(kWheat);
  player.Tap(island::kLighthouseTop);
  player.WaitFor("TipCommon", 2);
  EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), "Rewards")
      << "the last cell with gifts shows them";
  player.WaitFor("ShipOrderView/Content");
  const Rect tip = ScreenRect(player.Find("TipCommon/Bg"));
  for (const char* kept : {"Title", "SurplusCount", "TimeRoot", "CloseBtn"}) {
    EXPECT_FALSE(tip.Overlaps(ScreenRect(player.Find(std::string("ShipOrderView/") + kept))))
        << "the gifts shown on opening leave the window's " << kept << " to be read";
  }
  player.Wait(1);
  EXPECT_EQ(player.Count("ShipOrderView/Content/*"), 4);
  EXPECT_EQ(player.Count("ShipOrderView/GridContent/*"), 5);
  EXPECT_EQ(player.Reads("ShipOrderView/SurplusCount"), "1");
  EXPECT_TRUE(player.Sees(Slot(0) + "/shipmentButton"));
  EXPECT_FALSE(player.Sees(Slot(1) + "/shipmentButton")) << "one corn of the two";
  player.Shot("ship");

  player.Tap("ShipOrderView/ChampionRank");
  EXPECT_TRUE(player.SeesText("Opens in era 5"));
  EXPECT_EQ(server.Count<protos::GetRanking_C>(), 0);

  player.Tap(Slot(0) + "/shipmentButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryFinishConsumable_C>(), 1);
  EXPECT_EQ(server.Stock(kWheat), wheat - 3);
  EXPECT_EQ(Ship()->FullGridCount(), 1);
  EXPECT_EQ(Ship()->consumableList.size(), 4u) << "the fifth good moved up into the slot";
  EXPECT_EQ(Ship()->unReceiveGifts.size(), 1u);
  player.Wait(2);
  player.Shot("loaded");

  // Two carrots are wanted with none in the barn: the ship's own present is offered.
  player.Tap("ShipOrderView/CloseBtn");
  player.WaitUntilGone("ShipOrderView");
  player.WaitFor("NewPresentView/Content");
  EXPECT_EQ(player.Reads("NewPresentView/Content/*/num"), "x10");
  EXPECT_EQ(player.Reads("NewPresentView/Reward1/Num"), "x10") << "and as many corn";
  player.Shot("ship present");
  player.Tap("NewPresentView/CloseBtn");
  player.WaitUntilGone("NewPresentView");
  const int coins = server.Coins();
  player.Tap(island::kLighthouseTop);
  player.WaitFor("ShipOrderRewardView/ItemContent");
  EXPECT_EQ(server.Count<protos::TryReceiveGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + kFirstCellCoins);
  EXPECT_TRUE(Ship()->unReceiveGifts.empty());
  player.Wait(2);
  player.Shot("rewards face down");
  EXPECT_FALSE(ACardBackShowsACurrency())
      << "the gift pays coins: a back with a star read as stars";
  // A touch on a card counts as one beside it: the backs turn over, and then the dialog closes,
  // while the picture on a card's face tells what it is.
  const std::string card = "ShipOrderRewardView/ItemContent/*[0]/Root";
  const auto tapOn = [&](const std::string& part) {
    const Rect shown = ScreenRect(player.Find(card + part));
    player.Tap(ScreenPoint{shown.center().x, shown.center().y});
  };
  tapOn("");
  player.Wait(1);
  EXPECT_TRUE(player.Sees(card + "/Content/NumTxt")) << "turned before the dialog turns it itself";
  player.Wait(1);
  player.Shot("rewards");
  player.Tap(card + "/Content/Icon");
  player.WaitFor("TipCommon", 1);
  player.WaitUntilGone("TipCommon");
  tapOn("/Content/NumTxt");
  player.WaitUntilGone("ShipOrderRewardView");
}

// A tap anywhere on a cell of the track shows what it gives: on its box, which stands above it, and
// on a loaded cell, whose green fill covers it.
TEST_F(ShipJourney, ATapOnACellOrOnItsBoxShowsWhatItGives) {
  OpenShip();
  player.Wait(4);  // the last cell with gifts has shown them by itself
  ASSERT_FALSE(player.Sees("TipCommon"));
  player.Tap(Slot(0) + "/shipmentButton");
  player.WaitUntilQuiet();
  player.Wait(2);
  const std::string cell = "ShipOrderView/GridContent/*";
  struct Place {
    std::string what, path;
    int gifts;
  };
  for (const auto& [what, path, gifts] :
       {Place{"a loaded cell", cell + "[0]/completeImage", 1},
        Place{"a box", cell + "[1]/rewardIcon", 4}, Place{"a cell to load", cell + "[2]", 1}}) {
    player.Tap(path);
    player.WaitFor("TipCommon/Bg/ItemContent", 1);
    EXPECT_EQ(player.Reads("TipCommon/Bg/TitleRoot/Title"), "Rewards") << what;
    EXPECT_EQ(player.Count("TipCommon/Bg/ItemContent/*"), gifts) << what;
    player.Shot("the gifts of " + what);
    player.WaitUntilGone("TipCommon");
  }
}

// A loaded cell's gift waits at the lighthouse's foot, also once the ship has left on its time
// while the player was away; a tap on it offers the button that collects it.
TEST_F(ShipJourney, AWaitingGiftShowsBesideTheLighthouseAndItsTagCollectsIt) {
  Handle<Node> gift = WaitingGift();
  EXPECT_FALSE(gift->ActiveInTree()) << "nothing waits yet";
  OpenShip();
  player.Tap(Slot(0) + "/shipmentButton");
  player.WaitUntilQuiet();
  player.Wait(2);
  player.Back();
  player.WaitUntilGone("ShipOrderView");
  ASSERT_EQ(Ship()->unReceiveGifts.size(), 1u);
  EXPECT_TRUE(gift->ActiveInTree());
  constexpr int kAfterTheShipsDay = 86400 + 60;
  player.Restart(kAfterTheShipsDay);
  player.WaitUntilQuiet();
  ASSERT_FALSE(Ship()->ExistShipOrder()) << "the ship left while the player was away";
  EXPECT_EQ(Ship()->unReceiveGifts.size(), 1u) << "what it gave still waits";
  gift = WaitingGift();
  EXPECT_TRUE(gift->ActiveInTree());
  player.Tap(gift);
  player.WaitFor("ShipOrderUnReceiveTag/TagParent/normalBg");
  player.Shot("a gift waits");
  EXPECT_EQ(server.Count<protos::TryReceiveGift_C>(), 0) << "the tap on the gift only offers it";
  player.Tap(gift);
  EXPECT_EQ(player.Count("ShipOrderUnReceiveTag"), 1) << "one tag however often it is tapped";
  player.Tap("ShipOrderUnReceiveTag/TagParent/normalBg");
  player.WaitFor("ShipOrderRewardView/ItemContent");
  EXPECT_EQ(server.Count<protos::TryReceiveGift_C>(), 1);
  EXPECT_TRUE(Ship()->unReceiveGifts.empty());
  EXPECT_FALSE(gift->ActiveInTree());
}

// While diamonds cost a fifth less, calling the ship back takes the discounted price that the
// question shows.
TEST_F(ShipJourney, WhileDiamondsCostLessCallingTheShipBackTakesThePriceThatTheQuestionShows) {
  constexpr int kDiscountAsset = 7;
  constexpr int kFifthOffDiamonds = 2001;
  server.SetLevel(kRankLevel);
  server.Give(sandbox::Asset{kDiscountAsset, kFifthOffDiamonds, 120});
  SeeTheFirstShipOff();

  const int diamonds = server.Diamonds();
  const int full = Ship()->GetResetShipOrderPrice();
  player.Tap(island::kLighthouseTop);
  player.WaitFor("PopupTipPriceCurrency/ConfirmBtn");
  player.Shot("calling the ship back at a discount");
  const int shown = std::stoi(player.Reads("PopupTipPriceCurrency/CurrencyCount"));
  EXPECT_LT(shown, full);
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryResetShipOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
  player.Wait(3);
  EXPECT_EQ(player.Reads("hud_main/DiText"), std::to_string(server.Diamonds()));
}

// The question prices the time left on the client's timer, which runs a few seconds past the ship's
// own: in those seconds before the price falls, OK takes the price shown, not the one after it.
TEST_F(ShipJourney, CallingTheShipBackJustBeforeItsPriceFallsTakesThePriceShown) {
  constexpr int kTimerMargin = 5;
  server.SetLevel(kRankLevel);
  SeeTheFirstShipOff();

  const auto priceOfTheShipsOwnTime = [] {
    const int seconds = static_cast<int>(Ship()->GetRemainSecond()) - kTimerMargin;
    return Utility::GetDiamondCountByTime(Utility::kShipReset, seconds).count;
  };
  for (int second = 0; second < 300 && priceOfTheShipsOwnTime() == Ship()->GetResetShipOrderPrice();
       ++second)
    player.Wait(1);
  ASSERT_LT(priceOfTheShipsOwnTime(), Ship()->GetResetShipOrderPrice());

  const int diamonds = server.Diamonds();
  player.Tap(island::kLighthouseTop);
  player.WaitFor("PopupTipPriceCurrency/ConfirmBtn");
  const int shown = std::stoi(player.Reads("PopupTipPriceCurrency/CurrencyCount"));
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryResetShipOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - shown);
}

TEST_F(ShipJourney, AFullShipSailsWithItsGiftsTheNextIsCalledAndTheLeaderboardCountsTheLoads) {
  server.SetLevel(kRankLevel);
  GiveTheFirstShipsGoods();
  const Vec3 berth = ShipInSight().first;
  OpenShip();
  EXPECT_FALSE(player.Sees(Slot(0) + "/cancelButton")) << "the first ship keeps its goods";
  EXPECT_EQ(server.Count<protos::GetChampion_C>(), 1);
  EXPECT_EQ(player.Reads("ShipOrderView/UserNameOne"), "Nobody yet");
  const int coins = server.Coins();
  LoadTheFirstShip();
  EXPECT_FALSE(Ship()->ExistShipOrder());
  EXPECT_EQ(server.Count<protos::TryFinishConsumable_C>(), kFirstOrderGoods);
  EXPECT_GT(Ship()->GetRemainSecond(), 0) << "the ship is away until its return";

  // The full ship sails with its thanks for the gifts of the cells and boxes.
  player.WaitFor("ShipOrderRewardView/ItemContent");
  EXPECT_EQ(server.Count<protos::TryReceiveGift_C>(), 0) << "nothing had to be fetched";
  EXPECT_TRUE(Ship()->unReceiveGifts.empty()) << "nothing is left at the lighthouse";
  player.Wait(10);  // five cards turn over one after another
  player.Shot("sailed with its thanks");
  player.Tap(kBesideTheCards);
  player.WaitUntilGone("ShipOrderRewardView");
  player.WaitUntilQuiet();
  EXPECT_FALSE(WaitingGift()->ActiveInTree());
  EXPECT_GT(server.Coins(), coins);
  EXPECT_EQ(player.Reads("hud_main/CoText"), std::to_string(server.Coins()));
  EXPECT_EQ(server.Stock(kTicket), 1) << "the first box brings a ticket";
  player.Wait(1);
  player.Shot("ship away");
  // An hour away, less the time that the rewards took.
  ASSERT_TRUE(ReturnCountdown()) << "the bubble over the lighthouse says when the ship is back";
  EXPECT_TRUE(ReturnCountdown()->ActiveInTree());
  EXPECT_TRUE(player.SeesText("59M 49S"));

  // A question left open while the price falls asks again at the new price before it pays.
  const int diamonds = server.Diamonds();
  const int asked = Ship()->GetResetShipOrderPrice();
  ASSERT_GT(asked, 0);
  player.Tap(island::kLighthouseTop);
  EXPECT_EQ(player.Reads("PopupTipPriceCurrency/CurrencyCount"), std::to_string(asked));
  player.Wait(200);
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryResetShipOrder_C>(), 0);
  const int price = Ship()->GetResetShipOrderPrice();
  ASSERT_LT(price, asked);
  EXPECT_EQ(player.Reads("PopupTipPriceCurrency/CurrencyCount"), std::to_string(price));
  player.Tap("PopupTipPriceCurrency/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryResetShipOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds - price) << "the price asked is the price taken";
  ASSERT_TRUE(Ship()->ExistShipOrder());
  EXPECT_FALSE(Ship()->IsDefaultOrder());
  player.Wait(4);
  const auto [place, alpha] = ShipInSight();
  EXPECT_NEAR(place.x, berth.x, 0.1) << "the next ship comes in to the same berth";
  EXPECT_NEAR(place.y, berth.y, 0.1) << "only its rocking";
  EXPECT_EQ(alpha, 1);

  OpenShip();
  EXPECT_EQ(player.Reads("ShipOrderView/UserNameOne"), "Farmer") << "the first of the champions";
  EXPECT_EQ(player.Reads(Slot(0) + "/ticketNumText"), "1/1");
  player.OpenBy("ShipOrderView/ChampionRank", "ShipRankView/RankScroll");
  EXPECT_EQ(server.Only<protos::GetRanking_C>()->rankingType, 3);
  EXPECT_EQ(player.Reads("ShipRankView/RankScroll/Content/*[0]/IntegralTxt"), "x5");
  EXPECT_EQ(player.Reads("ShipRankView/RankScroll/Content/*[0]/RankTxt"), "1");
  EXPECT_TRUE(player.Sees("ShipRankView/RankScroll/Content/*[0]/Choose")) << "the own place";
  EXPECT_EQ(player.Reads("ShipRankView/RankScroll/Content/*[1]/NameTxt"), "Nobody yet");
  EXPECT_FALSE(player.Sees("ShipRankView/RankScroll/Content/*[1]/LevelTxt"));
  EXPECT_FALSE(player.Sees("ShipRankView/MineRankItem")) << "pinned only once scrolled away";
  EXPECT_FALSE(player.Sees("ShipRankView/RankScroll/Content/*[0]/Visit")) << "visits are closed";
  player.Shot("leaderboard");
  player.Tap("ShipRankView/RankScroll/Content/*[2]");
  EXPECT_TRUE(player.Sees("ShipRankView")) << "a tap on the board leaves it open";
  player.Tap("ShipRankView/CloseBtn");
  player.WaitUntilGone("ShipRankView");

  const int first = Ship()->consumableList.front()->id;
  server.Refuse<protos::TryRemoveConsumable_C>();
  player.Tap(Slot(0) + "/cancelButton");
  player.WaitUntilQuiet();
  EXPECT_TRUE(Ship()->Get_ConsumableData(first));
  player.Tap(Slot(0) + "/cancelButton");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryRemoveConsumable_C>(), 2);
  EXPECT_FALSE(Ship()->Get_ConsumableData(first)) << "the second try dropped it";
}

// Slot 2 of the first ship asks for four wheat and nothing waits to take its place once loaded;
// slot 0's three make room for the carrots that wait behind the four.
TEST_F(ShipJourney, ASlotLoadedBeforeTheWindowOpensShowsItsPackedCrate) {
  server.Give(sandbox::Items(kWheat, 4));
  player.Sync();
  OpenShip();
  for (const int slot : {0, 2}) {
    player.Tap(Slot(slot) + "/shipmentButton");
    player.WaitUntilQuiet();
    player.Wait(2);
  }
  ASSERT_EQ(Ship()->FullGridCount(), 2);
  EXPECT_TRUE(player.Sees(Slot(2) + "/encasement")) << "packed as it was loaded";
  const auto loadedLooks = [this](const std::string& when) {
    EXPECT_TRUE(player.Sees(Slot(2) + "/completeImage")) << when;
    EXPECT_FALSE(player.Sees(Slot(2) + "/Item_info")) << when;
    EXPECT_TRUE(player.Sees(Slot(0) + "/Item_info")) << "the carrots moved up, " << when;
    EXPECT_FALSE(player.Sees(Slot(0) + "/completeImage")) << when;
  };
  // The lighthouse would hand out the loaded cells' gifts first; the bar's button opens the ship.
  player.Back();
  player.WaitUntilGone("ShipOrderView");
  player.OpenBy("FeaturesView/ShipOrderBtn", "ShipOrderView/Content");
  player.Wait(1);
  loadedLooks("opened again");
  player.Restart();
  player.WaitUntilQuiet();
  player.OpenBy("FeaturesView/ShipOrderBtn", "ShipOrderView/Content");
  player.Wait(1);
  loadedLooks("after a restart");
  player.Shot("loaded before");
}

// Slots 0 and 2 of the first ship both ask for wheat.
// Calling the next ship, hurrying a building or the crops and refreshing the market cost on the
// server what the client asks for the same time left, its fractions of a second included.
TEST_F(ShipJourney, TheServerTakesForTheTimeLeftWhatTheClientShows) {
  player.EnterIsland();
  const auto mismatches = server.Look([](sandbox::Player& farmer) {
    std::vector<std::string> found;
    for (const int formula : {Utility::kShipReset, Utility::kBuildingSpeedUp, Utility::kFarmSpeedUp,
                              Utility::kMarketReset}) {
      for (int seconds = 0; seconds <= 6 * 60 * 60; seconds += 7) {
        const int shown = Utility::GetDiamondCountByTime(formula, seconds).count;
        const int taken = sandbox::TimePrice(farmer, formula, seconds * 1000LL + 600);
        if (shown != taken) {
          found.push_back(std::to_string(formula) + "@" + std::to_string(seconds) + "s: " +
                          std::to_string(shown) + " shown, " + std::to_string(taken) + " taken");
        }
      }
    }
    return found;
  });
  EXPECT_TRUE(mismatches.empty()) << mismatches.size() << ", the first "
                                  << (mismatches.empty() ? "" : mismatches.front());
}

TEST_F(ShipJourney, ALoadThatTakesAnotherSlotsGoodsLeavesThatSlotBuyingWhatIsNowMissing) {
  server.Set(sandbox::Items(kWheat, 5));
  server.Give(sandbox::Diamonds(50));
  player.Sync();
  OpenShip();
  EXPECT_TRUE(player.Sees(Slot(2) + "/shipmentButton"));
  EXPECT_FALSE(player.Sees(Slot(2) + "/currencyIcon")) << "no diamond beside \"Free\"";
  player.Tap(Slot(0) + "/shipmentButton");
  player.WaitUntilQuiet();
  player.Wait(2);
  EXPECT_FALSE(player.Sees(Slot(2) + "/shipmentButton"));
  EXPECT_TRUE(player.Sees(Slot(2) + "/currencyIcon"));
  player.Tap(Slot(2) + "/currencyButton");
  player.WaitFor("BuyCommonItemView/Buy");
  EXPECT_EQ(player.Reads("BuyCommonItemView/currencyNumText"), "2") << "two wheat to buy, not none";
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::TryFinishConsumable_C>(), 2);
  EXPECT_EQ(server.Stock(kWheat), 0);
  EXPECT_EQ(Ship()->FullGridCount(), 2);
}

// Slot 0 lacks two wheat, a diamond each, while a fifth is off every diamond price.
TEST_F(ShipJourney, TheMissingGoodsAreBoughtInOneRequestAtTheDiscountedPriceTheSlotShows) {
  server.Set(sandbox::Items(kWheat, 1));
  server.Give(sandbox::Diamonds(50));
  server.Give(sandbox::Asset{kDiscountAsset, kFifthOffDiamonds, 60});
  player.Sync();
  player.WaitFor("ExpendDiscountView");
  player.Back();
  player.WaitUntilGone("ExpendDiscountView");
  OpenShip();
  EXPECT_EQ(player.Reads(Slot(0) + "/currencyNumText"), "1");
  const int diamonds = server.Diamonds();
  const int currencyChanges = server.Count<protos::CurrencyChanged_C>();
  const int itemChanges = server.Count<protos::AddOrRmItem_C>();
  player.Tap(Slot(0) + "/currencyButton");
  player.WaitFor("BuyCommonItemView/Buy");
  EXPECT_EQ(player.Reads("BuyCommonItemView/currencyNumText"), "1");
  EXPECT_EQ(server.Count<protos::PayItem_C>(), 0) << "nothing is bought before the confirmation";
  player.Tap("BuyCommonItemView/Buy");
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::PayItem_C>(), 1);
  const auto bought = server.Only<protos::PayItem_C>();
  ASSERT_EQ(bought->item.size(), 1u);
  EXPECT_EQ(bought->item[0]->cid, kWheat);
  EXPECT_EQ(bought->item[0]->num, 2);
  EXPECT_EQ(server.Count<protos::CurrencyChanged_C>(), currencyChanges) << "the sale pays";
  EXPECT_EQ(server.Count<protos::AddOrRmItem_C>(), itemChanges) << "the sale brings the wheat";
  EXPECT_EQ(server.Diamonds(), diamonds - 1);
  EXPECT_EQ(server.Count<protos::TryFinishConsumable_C>(), 1);
  EXPECT_EQ(server.Stock(kWheat), 0);
}

TEST_F(ShipJourney, ATicketLoadsASlotWithoutItsGoodsAndIsCountedSpentOnEverySlotAtOnce) {
  server.Give(sandbox::Items(kTicket, 1));
  player.Sync();
  OpenShip();
  EXPECT_EQ(player.Reads(Slot(3) + "/ticketNumText"), "1/1");
  server.Hold<protos::TryFinishConsumable_C>();
  player.Tap(Slot(1) + "/ticketButton");
  player.Wait(0.5);
  EXPECT_EQ(player.Reads(Slot(3) + "/ticketNumText"), "<color=#DF4944>0</color>/1")
      << "spent before the server answers";
  server.Release();
  player.WaitUntilQuiet();
  ASSERT_EQ(server.Count<protos::TryFinishConsumable_C>(), 1);
  EXPECT_TRUE(server.Only<protos::TryFinishConsumable_C>()->isUseTicket);
  EXPECT_EQ(server.Stock(kTicket), 0);
  EXPECT_EQ(server.Stock(kCorn), 1) << "the corn stays in the barn";
  EXPECT_EQ(Ship()->FullGridCount(), 1);
}

// Tickets are won on the battle pass: without one, the ticket button leads there while the pass
// runs, and else says that it does not.
TEST_F(ShipJourney, WithoutATicketTheTicketButtonLeadsToThePassWhileItRuns) {
  OpenShip();
  player.Tap(Slot(1) + "/ticketButton");
  player.Wait(0.5);
  EXPECT_TRUE(player.SeesText("This event is not running."));
  EXPECT_FALSE(player.Sees("BattlePassView"));
  player.Back();
  player.WaitUntilGone("ShipOrderView");

  server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, 26, 2601)->giftGroupId = 1; });
  player.Restart();
  player.WaitUntilQuiet();
  while (player.Sees("BattlePassView")) {
    player.Back();
    player.Wait(0.5);
  }
  OpenShip();
  player.Tap(Slot(1) + "/ticketButton");
  player.WaitFor("BattlePassView");
  EXPECT_EQ(server.Count<protos::TryFinishConsumable_C>(), 0);
}

// Slot 1 lacks one corn, and the player has no diamond to buy it with.
TEST_F(ShipJourney, AShortfallOfDiamondsLeadsToTheDiamondsRatherThanToThePurchase) {
  server.Set(sandbox::Diamonds(0));
  player.Sync();
  OpenShip();
  player.Tap(Slot(1) + "/currencyButton");
  player.WaitUntilGone("ShipOrderView");
  EXPECT_FALSE(player.Sees("BuyCommonItemView"));
  EXPECT_EQ(server.Count<protos::TryFinishConsumable_C>(), 0);
}

// A ship that was never dressed wears its default skin, which the chooser shows at a tap on its
// card once the arrows have brought its list; moving on leaves the lighthouse with its ship away.
TEST_F(ShipJourney, ASkinLookedAtWhileTheShipIsAwayLeavesNoShipAtTheLighthouse) {
  server.SetLevel(kRankLevel);
  server.Give(sandbox::Items(kWheat, 7));
  server.Give(sandbox::Items(kCorn, 5));
  server.Give(sandbox::Items(kCarrot, 2));
  player.Restart();
  player.WaitUntilQuiet();
  OpenShip();
  LoadTheFirstShip();
  player.Restart();
  player.WaitUntilQuiet();
  ASSERT_EQ(ShipsShown(), 0);
  // The lighthouse's chooser is reached from another building's by its arrows.
  player.Tap("FeaturesView/SkinBtn");
  player.WaitFor("BuildingSkinMainView/shopItemContent/*[0]");
  player.Tap("BuildingSkinMainView/shopItemContent/*[0]/smallBtn");
  for (int building = 0; building < 20 && !player.Sees("SkinListView/=The cargo ship");
       ++building) {
    player.WaitFor("SkinListView/rightBtn");
    player.Wait(1);
    player.Tap("SkinListView/rightBtn");
    player.Wait(2);
  }
  player.WaitFor("SkinListView/Content/*[0]");
  player.Tap("SkinListView/Content/*[0]/smallBtn");
  player.Wait(1);
  EXPECT_EQ(ShipsShown(), 1);
  player.Tap("SkinListView/rightBtn");
  player.Wait(2);
  EXPECT_EQ(ShipsShown(), 0);
  player.Tap("SkinListView/closeBtn");
  player.WaitUntilGone("SkinListView");
  EXPECT_EQ(server.Count<protos::BuildingSkinOperation_C>(), 0);
}

// Before the ship order opens, no ship is on its way: the lighthouse shows no bubble of a clock
// with no time beside it.
using LighthouseBeforeTheShipJourney = Journey;

TEST_F(LighthouseBeforeTheShipJourney, ShowsNoClockWithNothingToCountDown) {
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto bubbles = FindAllInScene<ShipOrderRedTipView>();
  ASSERT_EQ(bubbles.size(), 1u) << "the lighthouse holds the bubble of the ship away";
  player.Wait(1);
  EXPECT_FALSE(bubbles.front()->GetNode()->Find("bgImage")->ActiveInTree());
  player.Shot("lighthouse before the ship");
}

}  // namespace
}  // namespace thornvale
