#include "engine/widgets/canvas.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/player.h"
#include "tests/support/back_steps.h"
#include "tests/support/journey.h"
#include "tests/support/running_activity.h"
#include "tests/support/willow_isle.h"

namespace thornvale {
namespace {

constexpr char kButton[] = "MainTaskView/LimitPowerActivityView";
constexpr char kWindow[] = "LimitTimePowerActivityWindowView";
constexpr int kLimitTimePower = 60;
constexpr int kBatch = 7;
constexpr int kTaskGroup = 1;
// The blind box of the group's task.
constexpr int kBoxDiamonds = 10;

class LimitPowerJourney : public Journey {
 protected:
  // A run of the activity, whose first task the next request hands out.
  void RunTheActivity() {
    server.Arrange([](sandbox::Player& farmer) {
      RunAlone(farmer, kLimitTimePower, kBatch)->giftGroupId = kTaskGroup;
    });
    player.Sync();
  }
  // What fades the button in, or out.
  Handle<CanvasGroup> Group(const std::string& animation) {
    return player.Find(std::string(kButton) + "/" + animation)->Get<CanvasGroup>();
  }
  void SpendEnergy(int energy) {
    server.Arrange(
        [energy](sandbox::Player& farmer) { sandbox::Pay(farmer, sandbox::Energy(energy)); });
    player.Sync();
  }
};

TEST_F(LimitPowerJourney, ARunningTaskShowsItsButtonAboveTheStripAndOffersItsWindow) {
  player.EnterIsland();
  RunTheActivity();
  SpendEnergy(5);
  player.Wait(4);
  player.Shot("the limit-time power button");
  EXPECT_TRUE(player.Sees(kButton));
  EXPECT_EQ(Group("LimitPowerOpenAni")->alpha, 1);
  EXPECT_EQ(player.Reads(std::string(kButton) + "/LimitTimePowerText"), "5/30");
  // The window waits for the first task's window to be put away.
  player.Tap(ScreenPoint{1300, 700});
  player.WaitFor(std::string(kWindow) + "/AwardText", 20);
  EXPECT_EQ(player.Reads(std::string(kWindow) + "/AwardText"), "10");
  player.Shot("the limit-time power window");
  player.WaitUntilGone(kWindow, 8);
}

// The sample schedule runs the activity on the day after the first login.
TEST_F(LimitPowerJourney, ThePlayerMeetsTheActivityOnTheSecondDay) {
  player.EnterIsland();
  player.Wait(4);
  EXPECT_FALSE(player.Sees(kButton));
  player.Restart(24 * 60 * 60 + 60);
  player.EnterIsland();
  player.Wait(4);
  player.Shot("the second day's button");
  EXPECT_TRUE(player.Sees(kButton));
  EXPECT_EQ(player.Reads(std::string(kButton) + "/LimitTimePowerText"), "0/30");
}

// A button whose close animation has faded it out counts as open: it pulses again once its task
// has run a few seconds.
TEST_F(LimitPowerJourney, AFadedOutButtonPulsesAgain) {
  player.EnterIsland();
  RunTheActivity();
  player.Wait(4);
  ASSERT_TRUE(player.Sees(kButton));
  const Handle<Node> opening = player.Find(std::string(kButton) + "/LimitPowerOpenAni");
  player.Find(std::string(kButton) + "/LimitPowerOpenAni/LimitPowerCloseAni")
      ->GetOrAdd<CanvasGroup>()
      ->alpha = 0;
  // Left where no tween of its own would leave it, until the open tween plays again.
  opening->SetLocalScale(5);
  player.Wait(4);
  EXPECT_LE(opening->LocalScale().x, 1);
}

TEST_F(LimitPowerJourney, AWonTaskPlaysItsAwardAndShowsItsRewards) {
  player.EnterIsland();
  RunTheActivity();
  SpendEnergy(5);
  player.Wait(4);
  const Handle<CanvasGroup> closing = Group("LimitPowerOpenAni/LimitPowerCloseAni");
  const int diamonds = server.Diamonds();
  // What is spent past the target counts for nothing.
  SpendEnergy(40);
  player.WaitFor("RewardView", 20);
  player.Wait(1);  // Until it has opened.
  player.Shot("the limit-time power award");
  EXPECT_EQ(server.Diamonds(), diamonds + kBoxDiamonds);
  // The button shrank and faded away as its award flew off.
  EXPECT_EQ(closing->alpha, 0);
  // A won task is won once.
  SpendEnergy(10);
  EXPECT_EQ(server.Diamonds(), diamonds + kBoxDiamonds);
}

// On an island, as at home, the back key puts the task's window beside the strip away, as a tap
// beside it does, where it offered to quit with the window still open beneath the question.
TEST_F(LimitPowerJourney, TheBackKeyPutsTheWindowAwayOnAnIsland) {
  willow_isle::SailThere(player, server, 6);
  RunTheActivity();
  player.Wait(4);
  player.Tap(std::string(kButton) + "/LimitPowerBtn");
  player.WaitFor(std::string(kWindow) + "/AwardText", 20);
  player.Wait(1);
  player.Shot("the window on Willow Isle");
  back_steps::LeaveByBack(player, kWindow, 1, "Popup_tip_twoBtnOneX");
}

}  // namespace
}  // namespace thornvale
