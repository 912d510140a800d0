#include "tasks/daily/activity_daily_task_data.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "net/net_response_package.h"
#include "protos/daily_task.h"
#include "tables/ActivityDailyTask.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

constexpr int kOpen = static_cast<int>(ActivityDailyState::UnFinished);
constexpr int kClaimed = static_cast<int>(ActivityDailyState::GetState);

class ActivityDailyTaskDataTest : public UiTest {
 protected:
  ActivityDailyTaskDataTest() {
    ReplaceTable<ActivityDailyTask_Data>("id,ActivityID,TaskType,TargetId,TargetCount,Title",
                                         {"71001,1,2,1001,5,t", "72001,2,2,1001,5,t"});
    ReplaceTable<ActivityDailyTask_ActivityReward>("id,DupID,Integral,Reward",
                                                   {"1,1,10,0_2_5", "2,2,10,0_2_5"});
    StartDataModules();
    pages = GameApp::Resolve<ActivityDailyTaskDataModuleImpl>();
  }

  // A page of the activity whose one task is in the state.
  static void SendPage(int activityId, int taskState) {
    protos::GetDailyTask_S reply;
    reply.activityId = activityId;
    const auto task = MakeRef<protos::DailyTask>();
    task->taskID = activityId == 1 ? 71001 : 72001;
    task->taskState = taskState;
    reply.dailyTaskList.push_back(task);
    EventSystem::Instance().Dispatch(protos::GetDailyTask_C::kId, NetResponsePackage::Of(reply));
  }

  Ref<ActivityDailyTaskDataModuleImpl> pages;
};

// Whether every daily task is done is told by the page that came first, whatever its activity's
// number, and a page that comes again keeps its place.
TEST_F(ActivityDailyTaskDataTest, AllIsDoneWhenTheFirstPageThatCameHasNoOpenTask) {
  EXPECT_FALSE(pages->IsFinish()) << "no page yet";
  SendPage(2, kClaimed);
  SendPage(1, kOpen);
  EXPECT_TRUE(pages->IsFinish());
  SendPage(2, kOpen);
  EXPECT_FALSE(pages->IsFinish());
  SendPage(1, kClaimed);
  EXPECT_FALSE(pages->IsFinish());
}

}  // namespace
}  // namespace thornvale
