#include "buildings/red/red_util.h"
#include "core/game.h"
#include "net/net_manager.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sandbox/server/refusal.h"
#include "sdk/sdk_service.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kShop[] = "ShopMallView";
constexpr char kOffers[] = "ShopMallView/specialContent";
constexpr char kDiamonds[] = "ShopMallView/diamondContent";
constexpr char kSheet[] = "PopupTipTwoBtn";
constexpr int64_t kHour = 60 * 60;

// A page's small card, by its place among the page's cards.
std::string SmallCard(const char* page, int child) {
  return std::string(page) + "/currencyContent/*[" + std::to_string(child) + "]";
}

// The offers' first cards: energy for diamonds, free coins, a chain sold in the store.
const std::string kEnergyCard = SmallCard(kOffers, 0);
const std::string kFreeCard = SmallCard(kOffers, 1);
const std::string kChestCard = SmallCard(kOffers, 4);

class ShopMallJourney : public Journey {
 protected:
  void OpenShop() {
    player.Tap("hud_main/Shop");
    player.WaitFor(kShop);
    player.Wait(1);
  }
  void CloseTheReward() {
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }
  void PayInTheSheet() {
    player.WaitFor(kSheet);
    player.Tap(std::string(kSheet) + "/ConfirmBtn");
    CloseTheReward();
  }
};

TEST_F(ShopMallJourney, TheHudsCoinsOpenTheShopOnItsOffers) {
  player.EnterIsland();
  OpenShop();
  player.Shot("offers");
  EXPECT_EQ(player.Reads(kEnergyCard + "/Title"), "Energy bundle");
  EXPECT_EQ(player.Reads(kEnergyCard + "/priceText"), "30");
  EXPECT_EQ(player.Reads(std::string(kOffers) + "/ShopMallSpeciaCard/rmbText"), "$4.99");
  EXPECT_EQ(player.Reads(std::string(kOffers) + "/ShopMallSpeciaCard/name"), "Starter pack");
  EXPECT_FALSE(player.Sees("ShopMallView/Tab4"));

  player.Tap("ShopMallView/Tab3");
  player.Wait(1);
  player.Shot("diamonds");
  EXPECT_EQ(player.Reads(SmallCard(kDiamonds, 0) + "/rmbText"), "$0.99");
  player.Tap("ShopMallView/closeBtn");
  player.WaitUntilGone(kShop);

  // The shop's own button among the home island's.
  player.Tap("FeaturesView/ShopBtn");
  player.WaitFor(kShop);
}

TEST_F(ShopMallJourney, ADiamondCardTakesItsPriceOnceShowsItsGoodsAndMovesOnAlongItsChain) {
  server.Set(sandbox::Diamonds(100));
  player.EnterIsland();
  const int energy = server.Energy();
  OpenShop();
  player.Tap(kEnergyCard + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  player.WaitFor("RewardView");
  player.Shot("energy bought");
  EXPECT_TRUE(player.SeesText("60"));
  CloseTheReward();

  EXPECT_EQ(server.Diamonds(), 70);
  EXPECT_EQ(server.Energy(), energy + 60);
  EXPECT_EQ(server.Count<protos::ShopMallBuy_C>(), 1);
  EXPECT_EQ(player.Reads("hud_main/DiText"), "70");
  EXPECT_EQ(player.Reads(kEnergyCard + "/Title"), "Big energy bundle");
  EXPECT_EQ(player.Reads(kEnergyCard + "/priceText"), "60");

  player.Restart(60);
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kEnergyCard + "/Title"), "Big energy bundle");
  EXPECT_EQ(server.Diamonds(), 70);
}

TEST_F(ShopMallJourney, AStoreCardGrantsOnceAndRedrawsAsItsChainsNextRowFromTheRecords) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  OpenShop();
  EXPECT_EQ(player.Reads(kChestCard + "/rmbText"), "$0.99");
  player.Tap(kChestCard + "/Button");
  PayInTheSheet();

  EXPECT_EQ(server.Diamonds(), diamonds + 100);
  EXPECT_GE(server.Count<protos::ShopMallRefesh_C>(), 1);
  EXPECT_EQ(player.Reads(kChestCard + "/Title"), "Diamond chest");
  EXPECT_EQ(player.Reads(kChestCard + "/rmbText"), "$1.99");

  // The store's word comes again: the order has paid out already.
  const auto confirmation = server.Only<protos::ConfirmPayOrder_C>();
  bool paidAgain = true;
  NetManager::Post(*confirmation, {kNoOwner, [&](const Ref<protos::ConfirmPayOrder_S>& reply) {
                                     paidAgain = reply->result;
                                   }});
  player.WaitUntilQuiet();
  EXPECT_FALSE(paidAgain);
  EXPECT_EQ(server.Diamonds(), diamonds + 100);

  player.Restart(60);
  player.EnterIsland();
  OpenShop();
  EXPECT_EQ(player.Reads(kChestCard + "/Title"), "Diamond chest");
}

TEST_F(ShopMallJourney, AStoreRowThatIsSoldOutIsRefusedAnOrder) {
  player.EnterIsland();
  OpenShop();
  player.Tap(kChestCard + "/Button");
  PayInTheSheet();
  server.ExpectRefusal(sandbox::kLimitReached);
  Game::Sdk()->Purchase(1701);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
}

TEST_F(ShopMallJourney, AFreeCardIsClaimedOnceAndLightsItsRedDotWhenItsWaitIsOver) {
  player.EnterIsland();
  const int coins = server.Coins();
  OpenShop();
  const std::string dot = kFreeCard + "/Button/" + RedUtil::redNodeName;
  EXPECT_TRUE(player.Sees(dot));
  player.Tap(kFreeCard + "/Button");
  CloseTheReward();
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_FALSE(player.Sees(dot));

  // The card stays to be tapped while it waits, but the server grants a claim once an hour.
  server.ExpectRefusal(sandbox::kBadRequest);
  player.Wait(3);
  player.Tap(kFreeCard + "/Button");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 200);

  player.Wait(kHour);
  EXPECT_TRUE(player.Sees(dot));
  player.Tap(kFreeCard + "/Button");
  CloseTheReward();
  EXPECT_EQ(server.Coins(), coins + 400);
}

}  // namespace
}  // namespace thornvale
