/*
 * Checks how the main-task module answers from three sources: its list of completed ids, its
 * running records and the MainTask table. The fixture registers one module in the container, and a
 * server reply fed to MainTaskComplete changes that same module, so the tests can read the result
 * there.
 */
#include <gtest/gtest.h>

#include "core/container.h"
#include "protos/envelope.h"
#include "protos/task_records.h"
#include "tables/MainTask.h"
#include "tasks/main_task_complete.h"
#include "tasks/main_task_module_impl.h"
#include "tasks/main_task_storage.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

struct Tasks : MainTaskModule {
  // Puts a running record straight into the module's protected container, with no reply or
  // acceptance step before it.
  void Run(int id, MainTaskStatus status) {
    const MainTaskStorage storage{.TaskId = id, .Status = status};
    _wipAllInstanceMainTasks.Add(MakeRef<MainTask>(storage, nullptr, nullptr));
  }
  const std::vector<int>& Completed() const { return _allCompletedTask; }
};

class TaskStatus : public testing::Test {
 protected:
  // The member initializers below run before this body, so the module exists by the time it is
  // registered.
  TaskStatus() { Container::Current().RegisterInstance<IMainTaskModule>(tasks); }
  // The completed-task section of a reply.
  void SendCompleted(std::vector<int> ids) {
    protos::Updates updates;
    updates.completedTask = MakeRef<protos::CompletedTask>();
    updates.completedTask->taskIdList = std::move(ids);
    complete->ToUpdateData(0, updates, false, nullptr);
  }
  Ref<Tasks> tasks = MakeRef<Tasks>();
  Ref<MainTaskComplete> complete = MakeRef<MainTaskComplete>();
};

TEST_F(TaskStatus, AnIslandsShareCountsOnlyItsOwnTasks) {
  ReplaceTable<MainTask_Data>("id,InstanceID", {"1,7", "2,7", "3,7", "4,8"});
  struct Case {
    std::vector<int> completed;
    int island, share, done, all;
  };
  // Completed tasks 1 and 4 give island 7 one of its three tasks, since 4 belongs to island 8; the
  // share is the whole percentage 33. Island 9 has no tasks and must give 0 instead of dividing by
  // zero.
  for (const Case& test : std::vector<Case>{{{4}, 7, 0, 0, 3},
                                            {{1, 4}, 7, 33, 1, 3},
                                            {{1, 2, 3}, 7, 100, 3, 3},
                                            {{1}, 9, 0, 0, 0}}) {
    tasks->SetCompleteTaskList(test.completed);
    // Neither output can rightly be -1, so a call that leaves one unwritten is caught.
    int done = -1;
    int all = -1;
    EXPECT_EQ(tasks->GetInstanceTask(test.island, done, all), test.share);
    EXPECT_EQ(std::pair(done, all), std::pair(test.done, test.all));
  }
}

TEST_F(TaskStatus, ACompletedTaskOutranksItsRunningRecord) {
  // Task 12 names task 11 as its prerequisite in the last column.
  ReplaceTable<MainTask_Data>("id,TaskSort,TaskLimt", {"5,1,", "11,1,", "12,1,11"});
  tasks->SetCompleteTaskList({5});
  tasks->Run(5, MainTaskStatus::Wip);
  tasks->Run(11, MainTaskStatus::Wip);
  EXPECT_EQ(tasks->GetTaskStatus(5), MainTaskStatus::Completed);
  EXPECT_EQ(tasks->GetTaskStatus(11), MainTaskStatus::Wip);
  EXPECT_EQ(tasks->GetTaskStatus(12), MainTaskStatus::UnWip);

  EXPECT_FALSE(tasks->IsCompleteTask(""));
  // Each id in the list must be completed, and 11 is still running; a part that is not a number
  // counts as not completed.
  EXPECT_FALSE(tasks->IsCompleteTask("5|11"));
  EXPECT_FALSE(tasks->IsCompleteTask("5|x"));
  EXPECT_TRUE(tasks->IsCompleteTask("5"));
  // A prerequisite that is still open is named only when asked to look through.
  EXPECT_EQ(tasks->FirstUnfinished("12", false), "");
  EXPECT_EQ(tasks->FirstUnfinished("12", true), "11");
  EXPECT_TRUE(tasks->AddCompleteTask(11));
  // The result tells whether the id was new to the list.
  EXPECT_FALSE(tasks->AddCompleteTask(11));
  EXPECT_EQ(tasks->FirstUnfinished("12", true), "12");
}

TEST_F(TaskStatus, TheServersCompletedListReplacesTheOldOneUnlessItIsEmpty) {
  SendCompleted({3, 4});
  EXPECT_EQ(tasks->Completed(), (std::vector<int>{3, 4}));
  SendCompleted({});
  EXPECT_EQ(tasks->Completed(), (std::vector<int>{3, 4}));
  // Dropping 4 shows that a reply replaces the list and is not merged into it.
  SendCompleted({3});
  EXPECT_EQ(tasks->Completed(), std::vector<int>{3});
}

}  // namespace
}  // namespace thornvale
