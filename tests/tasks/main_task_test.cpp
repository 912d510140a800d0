/*
 * Builds main tasks from a small replacement table and checks how they count, complete and refuse
 * bad data. Counts come in either directly or through Trigger, where the handler for the task's
 * kind turns an event's parameters into counts. Both ways end in the clamped counts that the tests
 * read back, and a callback tallies the refreshes that a task asks for.
 */
#include <gtest/gtest.h>

#include <map>

#include "protos/task_records.h"
#include "tables/MainTask.h"
#include "tasks/handlers/task_kinds.h"
#include "tasks/main_task.h"
#include "tasks/main_task_storage.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// A kind without a case here gets no handler.
Ref<ITaskHandler> HandlerOf(TaskType type) {
  switch (type) {
    case TaskType::Planting:
      return MakeRef<TaskKindHandler<TaskType::Planting>>();
    case TaskType::IslandFinished:
      return MakeRef<TaskKindHandler<TaskType::IslandFinished>>();
    case TaskType::Ruin:
      return MakeRef<TaskKindHandler<TaskType::Ruin>>();
    case TaskType::BossCompleted:
      return MakeRef<TaskKindHandler<TaskType::BossCompleted>>();
    case TaskType::OpenFrame:
      return MakeRef<TaskKindHandler<TaskType::OpenFrame>>();
    case TaskType::BuildRoad:
      return MakeRef<TaskKindHandler<TaskType::BuildRoad>>();
    default:
      return nullptr;
  }
}

// The features add some of the kinds, so the client's classes are registered.
class MainTaskTest : public UiTest {
 protected:
  // Targets and counts are lists split by a bar and paired by place: row 1 asks for 10 of 2001 and
  // 5 of 2002. Row 8 has a count that is no number and row 9 two targets with one count, both to
  // be refused.
  MainTaskTest() {
    ReplaceTable<MainTask_Data>(
        "id,TaskSort,TaskType,TargetId,TargetCount,RewardCurrency,RewardItems,FrontDialog",
        {"1,2,1,2001|2002,10|5,1_20,1001_2,0", "2,2,17,0|7,3|1,,,0", "3,2,12,0,2,,,0",
         "4,2,5,9,1,,,0", "5,2,55,111000002,1,,,0", "6,2,14,0,4,,,0", "7,1,999,,,,,5",
         "8,2,1,2001,x,,,0", "9,2,1,2001|2002,1,,,0"});
  }

  // Makes a task in progress, with a dialog pending only for row 7. Without a record the targets
  // come from the row.
  Ref<MainTask> Build(int id, const protos::Task* record = nullptr) {
    const Ref<MainTask> task = MakeRef<MainTask>(
        MainTaskStorage{.TaskId = id, .Status = MainTaskStatus::Wip, .HasDialog = id == 7},
        &HandlerOf, record);
    task->TryRefreshTask = {kNoOwner, [this](Ref<MainTask>) { ++refreshes; }};
    return task;
  }

  std::vector<int> Counts(const MainTask& task) {
    std::vector<int> counts;
    for (const auto& [id, count] : task.TargetCount().entries()) counts.push_back(count);
    return counts;
  }

  int refreshes = 0;
};

TEST_F(MainTaskTest, CountsAreClampedAndOnlyAllTargetsMetCompleteTheTask) {
  const Ref<MainTask> task = Build(1);
  // The total is 10, not the 15 of both targets together.
  EXPECT_EQ(task->GetProgress(), "0/10");
  task->SetCurrentCount(2001, 12);
  task->SetCurrentCount(2002, -3);
  EXPECT_EQ(Counts(*task), (std::vector{10, 0}));
  // A second report on a met target must not complete a task whose other target is short.
  task->SetCurrentCount(2001, 4);
  task->SetCurrentCount(2002, 4);
  EXPECT_EQ(task->Status(), MainTaskStatus::Wip);
  // Cleared so that the check below sees only what the completing count causes.
  refreshes = 0;
  task->SetCurrentCount(2002, 5);
  EXPECT_EQ(task->Status(), MainTaskStatus::Completed);
  EXPECT_EQ(refreshes, 1);
  EXPECT_THROW(task->SetCurrentCount(3000, 1), std::runtime_error);
  EXPECT_EQ(task->Reward(),
            (std::vector{AssetsEntry{AssetsType::Currency, 1, 20}, AssetsEntry::OfItem(1001, 2)}));
}

// The record asks for 4 of one item, so the row's two targets are dropped and not merged. Id 99
// has no row at all.
TEST_F(MainTaskTest, TheServersTargetsWinOverTheRowsAndBadRowsAreRefused) {
  protos::Task record;
  const auto need = MakeRef<protos::ItemDesc>();
  need->itemId = 2003;
  need->num = 4;
  record.needItems = {need};
  const Ref<MainTask> task = Build(1, &record);
  EXPECT_EQ(task->TotalCount().size(), 1);
  EXPECT_EQ(task->GetProgress(), "0/4");
  for (const int bad : {8, 9, 99}) EXPECT_THROW(Build(bad), std::runtime_error) << bad;
  // A dialog task counts nothing and is done once its dialog has played.
  const Ref<MainTask> dialog = Build(7);
  EXPECT_EQ(dialog->GetProgress(), "");
  dialog->SetHasDialog(false);
  EXPECT_EQ(dialog->Status(), MainTaskStatus::Completed);
}

TEST_F(MainTaskTest, EachKindCountsItsEventsByItsRule) {
  struct Case {
    int task;
    std::vector<Payload> params;
    std::vector<int> counts;
  };
  // Row 2 has the targets 0 and 7: an event for 7 counts for both and one for 8 only for target 0,
  // which thus matches any. Row 5 accepts its view by name or by number. Row 6 takes the amount
  // from the second parameter, 5, and clamps it to its target of 4.
  const Case cases[] = {
      {1, {2001, 3}, {3, 0}},
      {2, {7}, {1, 1}},
      {2, {8}, {1, 0}},
      {3, {}, {1}},
      {4, {9}, {1}},
      {5, {std::string("RoleListView")}, {1}},
      {5, {std::string("111000002")}, {1}},
      {5, {std::string("NoSuchView")}, {0}},
      {6, {0, 5}, {4}},
  };
  for (const Case& test : cases) {
    const Ref<MainTask> task = Build(test.task);
    task->Trigger(test.params);
    EXPECT_EQ(Counts(*task), test.counts) << test.task;
    task->Dispose();
  }
  // The target count is 1, so a second event for the same boss adds nothing.
  const Ref<MainTask> boss = Build(4);
  boss->Trigger({9});
  boss->Trigger({9});
  EXPECT_EQ(Counts(*boss), std::vector{1});
  // This kind needs an amount after the id, and throws when it is left out.
  EXPECT_THROW(Build(1)->Trigger({2001}), std::invalid_argument);
}

// The same event gives row 1 the counts 3 and 0 when no dialog is pending.
TEST_F(MainTaskTest, ATaskWhoseDialogIsPendingCountsNothing) {
  const Ref<MainTask> task = Build(1);
  task->SetHasDialog(true);
  task->Trigger({2001, 3});
  EXPECT_EQ(Counts(*task), (std::vector{0, 0}));
}

}  // namespace
}  // namespace thornvale
