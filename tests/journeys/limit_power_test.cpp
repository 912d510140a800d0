#include "protos/assets.h"
#include "protos/task_records.h"
#include "sandbox/server/player.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr char kButton[] = "MainTaskView/LimitPowerActivityView";
constexpr char kWindow[] = "LimitTimePowerActivityWindowView";
constexpr int64_t kHalfAnHourMs = 30 * 60 * 1000;

class LimitPowerJourney : public Journey {
 protected:
  void SendTask(int curNum, bool won) {
    server.Arrange([curNum, won](sandbox::Player& farmer) {
      const auto bean = MakeRef<protos::CycleTaskBean>();
      bean->activityState = 1;
      bean->activityType = 60;
      bean->aid = 7;
      bean->taskId = 80001;
      bean->needNum = 30;
      bean->curNum = curNum;
      bean->endTime = farmer.Now() + kHalfAnHourMs;
      if (won) {
        const auto diamonds = MakeRef<protos::Assets>();
        diamonds->AssetsType = 0;
        diamonds->AssetsCid = 2;
        diamonds->AssetsNum = 10;
        bean->reward.push_back(diamonds);
      }
      farmer.updates->cycleTaskBean = bean;
    });
    player.Sync();
  }
};

TEST_F(LimitPowerJourney, ARunningTaskShowsItsButtonAboveTheStripAndOffersItsWindow) {
  player.EnterIsland();
  SendTask(5, false);
  player.Wait(4);
  player.Shot("the limit-time power button");
  EXPECT_TRUE(player.Sees(kButton));
  EXPECT_EQ(player.Reads(std::string(kButton) + "/LimitTimePowerText"), "5/30");
  // The window waits for the first task's window to be put away.
  player.Tap(ScreenPoint{1300, 700});
  player.WaitFor(std::string(kWindow) + "/AwardText", 20);
  EXPECT_EQ(player.Reads(std::string(kWindow) + "/AwardText"), "10");
  player.Shot("the limit-time power window");
  player.WaitUntilGone(kWindow, 8);
}

TEST_F(LimitPowerJourney, AWonTaskPlaysItsAwardAndShowsItsRewards) {
  player.EnterIsland();
  SendTask(5, false);
  player.Wait(4);
  SendTask(30, true);
  player.WaitFor("RewardView", 20);
  player.Wait(1);  // Until it has opened.
  player.Shot("the limit-time power award");
}

}  // namespace
}  // namespace thornvale
