#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "navigation/skip.h"
#include "protos/factory.h"
#include "protos/gift.h"
#include "protos/online_reward.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sandbox/activities.h"
#include "sandbox/online_reward.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/player.h"
#include "tests/support/building_sight.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"
#include "tests/support/store_sheet.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kCollect[] = "AccountLevelUpView/CollectBtn";
constexpr char kFreeCoins[] = "ShopMallView/specialContent/currencyContent/*[1]/Button";
constexpr char kSheet[] = "PopupTipTwoBtn";
constexpr int64_t kHourMs = 3'600'000;

// What the island and the views hear of from now on.
class Heard {
 public:
  Heard() {
    for (const LocalMessageType id :
         {LocalMessageType::EVENT_DOWN_GESTURE, LocalMessageType::EVENT_TAP_GESTURE}) {
      Game::Event().Listen(id, {_owner.get(), [this](const EventObject&) { ++islandTouches; }});
    }
    Game::Event().Listen(LocalMessageType::EVENT_OPEN_VIEW,
                         {_owner.get(), [this](const EventObject& event) {
                            opened.push_back(event.m_eventData.GetOr<std::string>());
                          }});
  }

  int islandTouches = 0;
  std::vector<std::string> opened;

 private:
  struct Owner : RefCounted {};
  Ref<Owner> _owner = MakeRef<Owner>();
};

// Many players click twice out of habit. When the first click shuts the view or slides another
// button under the pointer, the second reaches nothing, nor does it press a button that came on
// after it went down.
using DoubleClickJourney = Journey;

TEST_F(DoubleClickJourney, OnTheLevelUpsCollectTouchesNothingOnTheIsland) {
  server.SetLevel(5);
  player.EnterIsland();
  server.Give(sandbox::Experience(2000));
  player.Sync();
  player.WaitFor(kCollect);
  player.Wait(1);
  const Heard heard;
  player.DoubleClick(kCollect);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("AccountLevelUpView"));
  EXPECT_EQ(heard.islandTouches, 0);
  EXPECT_THAT(heard.opened, testing::IsEmpty());
}

// Once the step is taken the row slides on, and the second click lands on the taken step's tile as
// it shrinks, or on the next step's as it moves in under the pointer: on either board, and however
// slow a double click may be, the next step's price is not asked.
TEST_F(DoubleClickJourney, OnAFreeStepTakesItAndLeavesTheNextStepsPriceUnasked) {
  struct Board {
    const char* key;
    const char* freeStep;
    double gap;
  };
  server.StartActivitiesAgo(kHourMs);
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const Board board : {Board{"ThreegridactivityView", "Ditu/Tile1/BuyBtn", 0.08},
                            Board{"SixgridactivityView", "Ditu/Tile1/BJ/BuyBtn", 0.3}}) {
    SCOPED_TRACE(board.key);
    const std::string freeStep = std::string(board.key) + "/" + board.freeStep;
    OpenView("ActivityCollectionView", std::string(board.key));
    player.WaitFor(freeStep);
    player.Wait(1);
    const int coins = server.Coins();
    player.DoubleClick(freeStep, board.gap);
    player.Wait(2);
    player.WaitUntilQuiet();
    EXPECT_GT(server.Coins(), coins);
    EXPECT_FALSE(player.Sees(kSheet));
    EXPECT_EQ(server.Count<protos::CreateOrder_C>(), 0);
    player.Back();
    player.WaitUntilGone("ActivityCollectionView");
  }
}

// The second click's press comes while the claim is on its way and the card is off; its release
// comes once the reply has turned the card to the next coins, whose wait a video skips.
TEST_F(DoubleClickJourney, OnTheShopsFreeCoinsShowsWhatCameWithoutOfferingAVideo) {
  player.EnterIsland();
  player.OpenBy("hud_main/Shop", "ShopMallView");
  const int coins = server.Coins();
  server.DelayRepliesTo<protos::ShopMallBuy_C>(0.05);
  player.DoubleClick(kFreeCoins, 0.08);
  player.WaitFor("RewardView");
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_GT(server.Coins(), coins);
  EXPECT_FALSE(player.Sees(kSheet));
}

// Whichever buyer a double click lands on, the shop's diamonds, the level fund or a limited offer,
// its first click's order is a moment on the way when the second comes: the row is paid for and
// granted once, and no failure is shown while the store's sheet asks for the first.
TEST_F(DoubleClickJourney, OnABuyButtonPaysAndGrantsOnce) {
  struct Buyer {
    const char* name;
    std::function<void()> open;
    std::string button;
    int diamonds;
  };
  const std::vector<Buyer> buyers = {
      {"the shop's diamonds",
       [&] {
         player.OpenBy("hud_main/Shop", "ShopMallView");
         player.Tap("ShopMallView/Tab3");
         player.Wait(1);
       },
       // A handful of 80 diamonds, and as many again for the first purchase.
       "ShopMallView/diamondContent/currencyContent/*[0]/Button", 160},
      {"the level fund",
       [&] {
         OpenView("OperatingCenterView",
                  OperatingCenterViewData{.itemtype = OperatingItemType::LevelFund});
         player.WaitFor("LevelFundViewModule");
         player.Wait(2);
       },
       "LevelFundViewModule/PayBtn", 0},
      {"a limited offer",
       [&] {
         auto offer = MakeRef<protos::DGiftInfo>();
         offer->purchaseId = 1102;
         offer->itemBoxId = 1601;
         offer->giftName = "limit_offer_spring";
         offer->allowBuy = true;
         offer->endTime = server.Now() + kHourMs;
         OpenView("LimitActView", std::vector<Ref<protos::DGiftInfo>>{offer});
         player.WaitFor("LimitActView");
         player.Wait(1);
       },
       "LimitActView/PayBtn", 80},
  };
  server.SetLevel(6);
  player.EnterIsland();
  player.WaitUntilQuiet();
  for (const Buyer& buyer : buyers) {
    SCOPED_TRACE(buyer.name);
    buyer.open();
    const int orders = server.Count<protos::CreateOrder_C>();
    const int payments = server.Count<protos::ConfirmPayOrder_C>();
    const int diamonds = server.Diamonds();
    server.DelayRepliesTo<protos::CreateOrder_C>(0.15);
    player.DoubleClick(buyer.button);
    player.WaitFor(kSheet);
    player.Wait(0.5);
    player.Shot(std::string("the sheet after a double click on ") + buyer.name);
    EXPECT_FALSE(player.SeesText("The purchase did not go through"));
    server.Delay([](const JourneyServer::Send&) { return 0.0; });
    PayInTheStoreSheet(player);
    EXPECT_EQ(server.Count<protos::CreateOrder_C>(), orders + 1);
    EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), payments + 1);
    EXPECT_EQ(server.Diamonds(), diamonds + buyer.diamonds);
    while (Game::UI()->IsOpened("ShopMallView") || Game::UI()->IsOpened("OperatingCenterView") ||
           Game::UI()->IsOpened("LimitActView")) {
      player.Back();
      player.Wait(1);
    }
  }
}

// The online reward's last claim is a while on its way: the second click of a double click asks
// for it no second time, and once the paid ladder has taken the icon away, a click in its place as
// quick as a third reaches nothing on the clouds behind it.
TEST_F(DoubleClickJourney, OnTheOnlineRewardsLastStepClaimsItOnceAndTouchesNothingBehind) {
  constexpr char kClock[] = "CommonView/OnlineReward/mainBtn";
  server.SetLevel(3);
  server.Arrange([](sandbox::Player& farmer) {
    auto& ladder = farmer.Part<sandbox::OnlineReward>();
    ladder.step = 3;
    ladder.counted = 1800 * 1000;
  });
  player.EnterIsland();
  player.WaitFor(kClock);
  player.Wait(2);
  ASSERT_EQ(player.Reads("CommonView/OnlineReward/timerComponent"), "Collect");
  server.DelayRepliesTo<protos::GetOnlineReward_C>(0.2);
  const Vec2 clock = *player.OnScreen(kClock);
  const Heard heard;
  player.DoubleClick(kClock, 0.08);
  player.Wait(0.15);
  player.Click(ScreenPoint{clock.x, clock.y});
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetOnlineReward_C>(), 1);
  EXPECT_FALSE(player.Sees(kClock));
  EXPECT_EQ(heard.islandTouches, 0);
  EXPECT_THAT(heard.opened, testing::IsEmpty());
}

// A player long online finds every step of the ladder ready. The answer to a claim shows the next
// step's reward on the button at once; the second click of a double click, made after it, was
// meant for the reward claimed, and the next waits for a click of its own.
TEST_F(DoubleClickJourney, OnTheOnlineRewardClaimsTheStepItShowsAndLeavesTheNextToBeSeen) {
  constexpr char kClock[] = "CommonView/OnlineReward/mainBtn";
  const auto step = [](sandbox::Player& farmer) {
    return farmer.Part<sandbox::OnlineReward>().step;
  };
  server.SetLevel(3);
  server.Arrange(
      [](sandbox::Player& farmer) { farmer.Part<sandbox::OnlineReward>().counted = 1800 * 1000; });
  player.EnterIsland();
  player.WaitFor(kClock);
  player.Wait(2);
  ASSERT_EQ(player.Reads("CommonView/OnlineReward/count"), "50");
  player.DoubleClick(kClock, 0.25);
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetOnlineReward_C>(), 1);
  EXPECT_EQ(server.Look(step), 2);
  EXPECT_EQ(player.Reads("CommonView/OnlineReward/count"), "10");
  player.Click(kClock);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetOnlineReward_C>(), 2);
  EXPECT_EQ(server.Look(step), 3);
}

// The coop's pen shows the next hen that it can take where the coop may lie on the screen. A double
// click on the coop opens the pen with its first click, and its second asks nothing of that hen.
TEST_F(DoubleClickJourney, OnTheCoopOpensItsPenAndAsksNoPriceOfTheNextHen) {
  constexpr char kNextHen[] = "FeedCowView/Field4/*[0]";
  server.SetLevel(2);
  player.EnterIsland();
  player.OpenBy(PictureOf(island::kCoop), kNextHen);
  const Vec2 hen = *player.OnScreen(kNextHen);
  player.Back();
  player.WaitUntilGone("FeedCowView");

  const Vec2 coop = *player.OnScreen(PictureOf(island::kCoop));
  player.Press(ScreenPoint{coop.x, coop.y});
  player.MoveTo(ScreenPoint{hen.x, hen.y}, 0.5);
  player.Wait(0.3);
  player.Lift();
  player.Wait(1);
  ASSERT_LT(glm::distance(*player.OnScreen(PictureOf(island::kCoop)), hen), 5);

  player.DoubleClick(PictureOf(island::kCoop));
  player.Wait(1);
  EXPECT_TRUE(player.Sees("FeedCowView"));
  EXPECT_FALSE(player.Sees("BuyCommonView"));
}

// The upgrade's button shuts the popup at once, and the game is a while over the frame that starts
// the building; the second click of a double click, made meanwhile, finds the island, the HUD's
// Styles or the island's buttons beneath where the popup stood, and reaches none of them.
TEST_F(DoubleClickJourney, OnABuildingsUpgradeUpgradesItAndOpensNothingBehind) {
  constexpr int kWarehouse = 801101;
  server.Arrange([](sandbox::Player& farmer) {
    if (sandbox::BuildingsOfKind(farmer, kWarehouse).empty())
      sandbox::AddBuilding(farmer, kWarehouse, 40, 130);
  });
  server.Set(sandbox::Items(1503, 2));
  server.Set(sandbox::Items(1504, 2));
  server.Set(sandbox::Coins(1000));
  player.EnterIsland();
  player.WaitUntilQuiet();
  ASSERT_TRUE(Skip::Helper()->GotoWareHouse());
  player.WaitFor("BuildUp/BtnNoCostOrCostEoughUpLevel");
  player.Wait(1);
  const Heard heard;
  player.DoubleClickOnABusyGame("BuildUp/BtnNoCostOrCostEoughUpLevel", 0.6);
  player.Wait(1);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::FactoryBuildingUpTime_C>(), 1);
  EXPECT_FALSE(player.Sees("BuildUp"));
  EXPECT_EQ(heard.islandTouches, 0);
  EXPECT_THAT(heard.opened, testing::IsEmpty());
}

}  // namespace
}  // namespace thornvale
