#include "protos/rebate.h"
#include "activities/limit_time_activity.h"
#include "activities/rebate/views/rabate_icon.h"
#include "core/container.h"
#include "protos/purchase.h"
#include "sandbox/rules/assets.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/store_sheet.h"

namespace thornvale {
namespace {

constexpr char kJar[] = "RebateView";
constexpr int kRebate = 4;
constexpr int kBatch = 401;

class RebateJourney : public Journey {
 protected:
  void RunTheJar() {
    server.Arrange([](sandbox::Player& farmer) { RunAlone(farmer, kRebate, kBatch); });
    server.SetLevel(5);
  }
  // Coins spent on the farm fill the jar.
  void Spend(int coins) {
    server.Arrange([coins](sandbox::Player& farmer) {
      Grant(farmer, sandbox::Coins(coins));
      Pay(farmer, sandbox::Coins(coins));
    });
    player.Sync();
    player.WaitUntilQuiet();
  }
  void OpenTheJar() {
    player.Tap("HudGiftAndActivityView/RebateBtn");
    player.WaitFor(kJar);
    player.Wait(6);  // The help panel of a first opening hides by itself.
  }
  static std::string Jar(const std::string& path) { return std::string(kJar) + "/" + path; }
};

// Free at the first mark, for diamonds at the second, free with a draw at the last: each step is
// claimed once, as the server counts it.
TEST_F(RebateJourney, EachStepIsClaimedOnceAtItsMarkInAWayItsRowAllows) {
  RunTheJar();
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("HudGiftAndActivityView/RebateBtn", kJar);
  player.Shot("rebate help");
  EXPECT_TRUE(player.Sees(Jar("HintDialog")));
  player.Wait(5);
  EXPECT_FALSE(player.Sees(Jar("HintDialog")));
  player.Shot("rebate jar");
  // The close button stands clear of the jar's time left.
  EXPECT_FALSE(
      ScreenRect(player.Find(Jar("CloseBtn"))).Overlaps(ScreenRect(player.Find(Jar("EndTime")))));
  EXPECT_EQ(player.Reads(Jar("TipViTxt")), "0/100");
  player.Tap(Jar("FreeBtn"));
  player.WaitUntilQuiet();
  EXPECT_TRUE(player.SeesText("Spend more coins to fill the jar first"));
  EXPECT_EQ(server.Count<protos::getRebate_C>(), 0);

  Spend(150);
  EXPECT_EQ(player.Reads(Jar("TipViTxt")), "100/100");
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/RebateBtn/RebateFull"));
  const int diamonds = server.Diamonds();
  // A quick second tap while the answer is on its way asks nothing more, and shows no refusal.
  DoubleTapWhileTheAnswerIsOnItsWay(Jar("FreeBtn"), protos::getRebate_C::kId, 1);
  EXPECT_EQ(server.Count<protos::getRebate_C>(), 1);
  EXPECT_FALSE(player.SeesText("That cannot be done right now."));
  EXPECT_EQ(server.Diamonds(), diamonds + 10);
  EXPECT_EQ(player.Reads(Jar("TipViTxt")), "150/300");
  EXPECT_TRUE(player.Sees(Jar("BuyBtnDiamond")));
  EXPECT_FALSE(player.Sees(Jar("FreeBtn")));

  Spend(200);
  player.Shot("rebate paid step");
  // The buttons stand on the panel's cream, clear of its wooden frame.
  constexpr float kFrame = 60;
  const Rect panel = ScreenRect(player.Find(Jar("node_buy_next"))->Parent());
  for (const char* button : {"BuyBtn", "BuyBtnDiamond"}) {
    EXPECT_GE(ScreenRect(player.Find(Jar(button))).min().y - panel.min().y, kFrame) << button;
  }
  const int coins = server.Coins();
  player.Tap(Jar("BuyBtnDiamond"));
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 10 - 20);
  EXPECT_EQ(server.Coins(), coins + 1500);

  // The last step's prize is the box: its tip lists each thing that the box may hold, and the
  // claim gives the one drawn, as the rewards show it, and nothing besides.
  Spend(300);
  player.Tap(Jar("MaxIcon"));
  player.Wait(0.5);
  player.Shot("rebate box tip");
  EXPECT_EQ(player.Count("ItemContent/*"), 3);
  const auto held = [this] { return server.Coins() + server.Diamonds() + server.Energy(); };
  const int before = held();
  player.OpenBy(Jar("FreeBtn"), "RewardView");
  player.Shot("rebate draw");
  ASSERT_EQ(player.Count("RewardView/awardContent_1/*"), 1);
  const int drawn = std::stoi(player.Reads("RewardView/awardContent_1/*[0]/Num"));
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(held(), before + drawn);
  EXPECT_EQ(server.Count<protos::getRebate_C>(), 3);
  EXPECT_FALSE(player.Sees(kJar));
  EXPECT_FALSE(player.Sees("HudGiftAndActivityView/RebateBtn"));
}

// What the strip asks of the jar's button for its summary marker: a full jar counts while the
// rebate runs; in the grace time after the run the button still shows, but the rebate no longer
// counts as open.
TEST_F(RebateJourney, AFullJarCountsForTheStripOnlyWhileTheRebateRuns) {
  constexpr int64_t kLaterStartMs = 40'000;
  server.Arrange([](sandbox::Player& farmer) {
    RunAlone(farmer, kRebate, kBatch);
    // A later start has the client ask for the whole list again.
    const auto later = MakeRef<protos::ActivityInfo>();
    later->activityType = static_cast<int>(ActivityType::ValentineDay);
    later->icon = 301;
    later->startTime = farmer.Now() + kLaterStartMs;
    later->endTime = farmer.Now() + 86'400'000;
    farmer.Part<sandbox::ActivitySchedule>().announced.push_back(later);
  });
  server.SetLevel(5);
  player.EnterIsland();
  player.WaitUntilQuiet();
  const auto icon = player.Find("HudGiftAndActivityView/RebateBtn")->Get<RabateIcon>();
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->IsOpen());
  EXPECT_FALSE(icon->IsRedState());

  Spend(150);
  EXPECT_TRUE(icon->IsOpen());
  EXPECT_TRUE(icon->IsRedState());

  server.Arrange([](sandbox::Player& farmer) {
    const auto& run = farmer.Part<sandbox::ActivitySchedule>().announced.front();
    run->endTime = farmer.Now() - 1000;
    run->delayEndTime = farmer.Now() + 86'400'000;
  });
  player.Wait(kLaterStartMs / 1000 + 5);
  player.WaitUntilQuiet();
  ASSERT_EQ(Injected<ILimitTimeActivityImp>()->GetActivityState(ActivityType::Rebate1, 0),
            ActivityState::Delaying);
  EXPECT_TRUE(player.Sees("HudGiftAndActivityView/RebateBtn"));
  EXPECT_FALSE(icon->IsOpen());
}

// After an ad at the first mark and by the store at the second; the restart keeps the jar's step.
TEST_F(RebateJourney, AnAdAndTheStoreClaimTheStepsThatListThem) {
  RunTheJar();
  player.EnterIsland();
  player.WaitUntilQuiet();
  OpenTheJar();
  Spend(120);
  const int diamonds = server.Diamonds();
  player.Tap(Jar("ad_btn"));
  player.WaitFor("PopupTipTwoBtn");
  player.Tap("PopupTipTwoBtn/ConfirmBtn");
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Diamonds(), diamonds + 10);
  EXPECT_EQ(server.Only<protos::getRebate_C>()->getType, 2);

  Spend(200);
  const int coins = server.Coins();
  EXPECT_EQ(player.Reads(Jar("BuyBtn/PriceTxt")), "Buy more for $0.99");
  player.Tap(Jar("BuyBtn"));
  PayInTheStoreSheet(player);
  EXPECT_EQ(server.Coins(), coins + 1500);
  EXPECT_EQ(server.Count<protos::ConfirmPayOrder_C>(), 1);

  player.Restart(60);
  player.EnterIsland();
  player.WaitUntilQuiet();
  player.OpenBy("HudGiftAndActivityView/RebateBtn", kJar);
  EXPECT_EQ(player.Reads(Jar("TipViTxt")), "320/600");
}

}  // namespace
}  // namespace thornvale
