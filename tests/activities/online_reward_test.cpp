/*
 * Starts the online reward ladder from a two-step table and checks what it shows while a step
 * runs. SendState dispatches the server's reply, which sets the step and its elapsed seconds, and
 * CountSeconds then ticks the module by hand.
 */
#include "protos/online_reward.h"
#include "activities/online_reward/online_reward_data_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "tables/OnlineReward.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class OnlineRewardTest : public UiTest {
 protected:
  OnlineRewardTest() {
    ReplaceTable<OnlineReward_Data>("ID,Time,RewardID", {"1,300,0_1_50", "2,900,0_8_10"});
    StartDataModules();
    ladder = GameApp::Resolve<OnLineRewardDataModule>();
    ladder->OnLoginCallBack();
  }

  void SendState(int onlineTime, int rewardId) {
    protos::GetOnlineRewardInfo_S reply;
    reply.onlineTime = onlineTime;
    reply.rewardId = rewardId;
    EventSystem::Instance().Dispatch(protos::GetOnlineRewardInfo_C::kId,
                                     NetResponsePackage::Of(reply));
  }
  void CountSeconds(int seconds) {
    for (int second = 0; second < seconds; ++second) ladder->SetOnlineTime();
  }

  Ref<OnLineRewardDataModule> ladder;
};

TEST_F(OnlineRewardTest, AStepCountsDownToItsTimeAndThenWaitsToBeClaimed) {
  SendState(0, 1);
  ASSERT_TRUE(ladder->IsOpen());
  EXPECT_TRUE(ladder->IsStartTime());
  // Counts add up over the rows: 0, 120, 300 and 360 seconds. At 120, 300 - 120 leaves 180 and 120
  // / 300 is 0.4; past the step's time the display reads 300 again and progress stays at 1.
  const struct {
    int counted;
    int shown;
    float progress;
  } steps[] = {{0, 300, 0}, {120, 180, 0.4f}, {180, 0, 1}, {60, 300, 1}};
  for (const auto& step : steps) {
    CountSeconds(step.counted);
    EXPECT_EQ(ladder->OnLineTime(), step.shown) << step.counted;
    EXPECT_FLOAT_EQ(ladder->CurProgress(), step.progress) << step.counted;
  }
  EXPECT_EQ(ladder->Reward(), "0_1_50");
}

TEST_F(OnlineRewardTest, TheSecondStepCountsFromTheStartOfTheLadder) {
  // The 400 seconds include the first step's 300, so 900 - 400 leaves 500.
  SendState(400, 2);
  EXPECT_EQ(ladder->OnLineTime(), 500);
  EXPECT_FLOAT_EQ(ladder->CurProgress(), 400.0f / 900);
  // A reward id of -1 closes the ladder.
  SendState(900, -1);
  EXPECT_FALSE(ladder->IsOpen());
}

}  // namespace
}  // namespace thornvale
