#include <fstream>

#include "core/game.h"
#include "core/game_app.h"
#include "engine/device/files.h"
#include "instances/instance_data_module.h"
#include "protos/gateway.h"
#include "protos/purchase.h"
#include "sdk/store/purchase_records.h"
#include "sdk/store/purchase_response.h"
#include "services/platform/sdk_service.h"
#include "tests/support/journey.h"
#include "tests/support/willow_isle.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr int kDiamondPouch = 101;  // 60 diamonds for $0.99.
constexpr int kFreeGift = 901;      // 100 coins.
constexpr int kCoinTrade = 1;       // 200 coins for 10 diamonds.
constexpr char kSheet[] = "PopupTipTwoBtn";

class StorePurchaseJourney : public Journey {
 protected:
  void Buy(int purchaseId) {
    Game::Sdk()->Purchase(purchaseId, {kNoOwner, [this] { ++completed; }});
    player.WaitUntilQuiet();
  }

  void PayAndCloseTheReward() {
    player.Tap(std::string(kSheet) + "/ConfirmBtn");
    player.WaitFor("RewardView");
    player.Tap("RewardView/confirmBtn");
    player.WaitUntilQuiet();
  }

  std::string PhoneRecords(const std::string& channel) {
    std::ifstream file(engine::DataFolder() / "phone" / (channel + ".jsonl"));
    return {std::istreambuf_iterator<char>(file), {}};
  }

  int completed = 0;
};

TEST_F(StorePurchaseJourney, APaidPurchaseGrantsOnceAndCallsBackOnceShown) {
  server.Gateway().collectLogs = true;
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  Buy(kDiamondPouch);
  player.Shot("test-store-sheet");
  EXPECT_TRUE(player.SeesText("no money moves"));
  EXPECT_TRUE(player.SeesText("$0.99"));

  player.OpenBy(std::string(kSheet) + "/ConfirmBtn", "RewardView");
  player.Shot("bought");
  EXPECT_EQ(completed, 0);
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();

  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 60);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);
  EXPECT_EQ(Game::Sdk()->TheLastInsideSid(), 0);
  // The purchase's record goes to the log server alone, with its maps kept whole.
  const auto points = server.All<protos::SendPointToServer_C>();
  EXPECT_TRUE(std::ranges::any_of(
      points, [](const auto& point) { return point->pointKey == "PayRechargePurchase"; }));
  EXPECT_EQ(PhoneRecords("analytics").find("PayRechargePurchase"), std::string::npos);
}

// What an offer's feature decodes from the store's answer: its own keys and its blind boxes.
struct OfferOutcome {
  int giftId = 0;
  std::vector<BoxRandom> boxRandomList;

  void Fields(auto& visit) {
    visit("giftId", giftId);
    visit("boxRandomList", boxRandomList);
  }
};

TEST_F(StorePurchaseJourney, TheServersResultAndDrawsOfAnOfferReachItsFeatureWithTheStoresAnswer) {
  player.EnterIsland();
  server.Rewrite<protos::ConfirmPayOrder_C>([](protos::Common_response_S& response) {
    const auto reply = protos::Parse<protos::ConfirmPayOrder_S>(*response.data->info);
    reply->json = R"({"giftId": 7, "resultCode": 99})";
    auto box = MakeRef<protos::BlindBoxAssets>();
    box->blindBoxId = 3;
    auto coins = MakeRef<protos::Assets>();
    coins->AssetsType = 0;
    coins->AssetsCid = 1;
    coins->AssetsNum = 40;
    box->assets.push_back(coins);
    reply->boxRandomList.push_back(box);
    response.data->info = protos::Serialize(*reply);
  });
  std::optional<OfferOutcome> outcome;
  Game::Sdk()->Purchase<OfferOutcome>(kDiamondPouch,
                                      {kNoOwner, [&](OfferOutcome got) { outcome = got; }});
  player.WaitUntilQuiet();
  PayAndCloseTheReward();

  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->giftId, 7);
  ASSERT_EQ(outcome->boxRandomList.size(), 1u);
  EXPECT_EQ(outcome->boxRandomList[0].blindBoxId, 3);
  ASSERT_EQ(outcome->boxRandomList[0].assets.size(), 1u);
  EXPECT_EQ(outcome->boxRandomList[0].assets[0].count, 40);
}

TEST_F(StorePurchaseJourney, ACancelledPurchaseGrantsNothingAndTheRowCanBeBoughtAgain) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  Buy(kDiamondPouch);
  player.Tap(std::string(kSheet) + "/CancelBtn");
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("The purchase did not go through"));
  EXPECT_EQ(server.Diamonds(), diamonds);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 0);

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 60);
}

TEST_F(StorePurchaseJourney, AnOrderTheServerRefusesEndsThePurchaseSoItCanBeTriedAgain) {
  player.EnterIsland();
  server.Refuse<protos::CreateOrder_C>();
  Buy(kDiamondPouch);
  EXPECT_FALSE(player.Sees(kSheet));
  EXPECT_TRUE(player.SeesText("The purchase did not go through"));

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 1);
}

TEST_F(StorePurchaseJourney, ASheetThatTheGameClosesFailsThePurchaseAndTheNextHasItsOwnCallback) {
  player.EnterIsland();
  int interrupted = 0;
  Game::Sdk()->Purchase(kDiamondPouch, {kNoOwner, [&] { ++interrupted; }});
  player.WaitFor(kSheet);
  // A return to the login closes every view, the sheet among them.
  Game::UI()->CloseAllViewIgnoreHudAndLevelUpPanel();
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("The purchase did not go through"));

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(interrupted, 0);
}

TEST_F(StorePurchaseJourney, AnOrderAnsweredAfterAReturnToTheLoginEndsThereAndFreesTheRow) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  int earlier = 0;
  server.Hold<protos::CreateOrder_C>();
  Game::Sdk()->Purchase(kDiamondPouch, {kNoOwner, [&] { ++earlier; }});
  player.Step();
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  server.Release();
  player.WaitFor(kSheet);
  // The island closes the late sheet, and so the purchase that opened it.
  player.EnterIsland();
  EXPECT_FALSE(player.Sees(kSheet));

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(earlier, 0);
  EXPECT_EQ(server.Diamonds(), diamonds + 60);
}

// A row asked for again while its purchase is under way, its order on the way or its sheet open,
// makes no second order: the store would turn that one down, and the refusal took the first
// purchase's callback with it. Once the first has ended, the row can be bought again.
TEST_F(StorePurchaseJourney, ARowAskedForAgainWhileItsPurchaseIsUnderWayIsBoughtOnce) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  int again = 0;
  server.Hold<protos::CreateOrder_C>();
  Game::Sdk()->Purchase(kDiamondPouch, {kNoOwner, [this] { ++completed; }});
  Game::Sdk()->Purchase(kDiamondPouch, {kNoOwner, [&] { ++again; }});
  server.Release();
  player.WaitFor(kSheet);
  Game::Sdk()->Purchase(kDiamondPouch, {kNoOwner, [&] { ++again; }});
  Game::Sdk()->Purchase(kDiamondPouch);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.SeesText("The purchase did not go through"));
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(again, 0);
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 1);
  EXPECT_EQ(server.Diamonds(), diamonds + 60);

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 2);
  EXPECT_EQ(server.Diamonds(), diamonds + 120);
}

// A free row asked for twice while its grant is on its way is asked of the server once.
TEST_F(StorePurchaseJourney, AFreeRowAskedForTwiceAtOnceIsGrantedOnce) {
  player.EnterIsland();
  const int coins = server.Coins();
  Game::Sdk()->Purchase(kFreeGift, {kNoOwner, [this] { ++completed; }});
  Game::Sdk()->Purchase(kFreeGift);
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.Count<protos::CreateFreeGift_C>(), 1);
  EXPECT_EQ(server.Coins(), coins + 100);
}

// A return to the login takes the reward view of a purchase away unconfirmed; the purchase ends
// there, and the row can be bought after the next login.
TEST_F(StorePurchaseJourney, APurchaseWhoseRewardAReturnToTheLoginTookAwayLeavesTheRowFree) {
  player.EnterIsland();
  int earlier = 0;
  Game::Sdk()->Purchase(kDiamondPouch, {kNoOwner, [&] { ++earlier; }});
  player.WaitUntilQuiet();
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitFor("RewardView");
  GameApp::Instance()->QuitGameToLogin(true);
  player.WaitFor("LoadingView");
  player.EnterIsland();

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(earlier, 0);
}

// An island switch takes away unconfirmed the reward view of a purchase and the rewards of another
// that waited behind it. The goods came with the server's answers: both purchases end there, their
// callers hear of them, and both rows can be bought again.
TEST_F(StorePurchaseJourney, PurchasesWhoseRewardsAnIslandSwitchTookAwayEndAndTheirRowsAreFree) {
  player.EnterIsland();
  server.SetLevel(30);
  player.Sync();
  player.WaitUntilQuiet();
  const int diamonds = server.Diamonds();
  const int coins = server.Coins();
  Buy(kDiamondPouch);
  player.Tap(std::string(kSheet) + "/ConfirmBtn");
  player.WaitFor("RewardView");
  Buy(kFreeGift);
  GameApp::Resolve<IInstanceDataModule>()->TrySwitchInstance(willow_isle::kWillow);
  player.WaitFor("hud_main", 30);
  player.WaitUntilQuiet();
  EXPECT_FALSE(player.Sees("RewardView"));
  EXPECT_EQ(completed, 2);

  Buy(kDiamondPouch);
  PayAndCloseTheReward();
  Buy(kFreeGift);
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(completed, 4);
  EXPECT_EQ(server.Diamonds(), diamonds + 120);
  EXPECT_EQ(server.Coins(), coins + 200);
}

TEST_F(StorePurchaseJourney, AFreeRowSkipsTheStore) {
  player.EnterIsland();
  const int coins = server.Coins();
  Buy(kFreeGift);
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(server.Coins(), coins + 100);
  EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 0);
}

TEST_F(StorePurchaseJourney, ATradeIsPaidInDiamondsAndAnUnknownOneIsRefusedBeforeAnyRequest) {
  player.EnterIsland();
  const int diamonds = server.Diamonds();
  const int coins = server.Coins();
  int traded = 0;
  Game::Sdk()->PurchaseTrade(kCoinTrade, {kNoOwner, [&](int id) { traded = id; }});
  player.WaitUntilQuiet();
  EXPECT_EQ(traded, kCoinTrade);
  EXPECT_EQ(server.Diamonds(), diamonds - 10);
  EXPECT_EQ(server.Coins(), coins + 200);

  EXPECT_THROW(Game::Sdk()->PurchaseTrade(999, {}), std::invalid_argument);
}

TEST_F(StorePurchaseJourney, PricesComeFromTheStoreOnceItHasAnswered) {
  player.EnterIsland();
  EXPECT_EQ(Game::Sdk()->GetSkuPrice(kDiamondPouch), "$0.99");
  EXPECT_EQ(Game::Sdk()->GetBeforeDiscountSkuPrice(kDiamondPouch), "$1.98");
  EXPECT_EQ(Game::Sdk()->GetSkuPrice(999999), "");
}

}  // namespace
}  // namespace thornvale
