#include "activities/festival/template/template_activity.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "protos/activity_records.h"
#include "tables/TemplateActivity.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

constexpr int kValentine = 100;
constexpr int kEaster = 101;
enum Status { kProgress = 0, kNewTask = 1, kEmptied = 2 };

Ref<protos::TemplateActivityTaskBean> Slot(int index, int status, int taskId = 0, int amount = 0) {
  const auto bean = MakeRef<protos::TemplateActivityTaskBean>();
  bean->index = index;
  bean->status = status;
  bean->taskId = taskId;
  bean->amount = amount;
  return bean;
}

class TemplateFestivalRulesJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    for (int index = 1; index <= 5; ++index)
      Game::Storage()->ConfigDelete(TemplateTaskSeenKey(index));
  }
};

// One entry that does not fit the slots is logged and skipped; the rest of the record applies,
// new tasks before progress and progress before emptied slots, whatever the list's order.
TEST_F(TemplateFestivalRulesJourney, ABadSlotEntryIsSkippedAndTheRestOfTheRecordApplies) {
  ExpectError("Try update but none index.  index : 3");
  const auto festival = MakeRef<TemplateActivity>(kValentine);
  festival->UpdateTasks({Slot(1, kNewTask, 10001, 1), Slot(2, kNewTask, 10002)});
  festival->UpdateTasks({Slot(2, kEmptied), Slot(3, kProgress, 0, 2), Slot(5, kNewTask, 10003),
                         Slot(1, kNewTask, 10004, 0), Slot(1, kProgress, 0, 3)});
  EXPECT_FALSE(festival->GetTask(2));
  EXPECT_FALSE(festival->GetTask(3));
  ASSERT_TRUE(festival->GetTask(5));
  // A new task for an occupied slot leaves the task there, and its progress then applies.
  EXPECT_EQ(festival->GetTask(1)->TaskData()->id, 10001);
  EXPECT_EQ(festival->GetTask(1)->Amount(), 3);
  EXPECT_TRUE(festival->GetTask(1)->IsFinished());

  const auto group = MakeRef<protos::TemplateActivityGroupBean>();
  group->groupId = 9;
  ExpectError("Group error. id :9");
  const auto known = MakeRef<protos::TemplateActivityGroupBean>();
  known->groupId = 2;
  festival->UpdateGroups({group, known});
  EXPECT_FALSE(festival->GetGroup(2)->IsLock());
}

// The seen flag of a slot is the device's, whichever festival and account: Valentine's task seen
// in slot 1 makes Easter's task in slot 1 start as seen; an emptied slot's next task is new.
TEST_F(TemplateFestivalRulesJourney, TheSeenFlagOfASlotIsSharedByBothFestivals) {
  const auto valentine = MakeRef<TemplateActivity>(kValentine);
  valentine->UpdateTasks({Slot(1, kNewTask, 10001), Slot(2, kNewTask, 10002)});
  EXPECT_TRUE(valentine->AnyNew());
  valentine->GetTask(1)->Read();
  EXPECT_EQ(Game::Storage()->ConfigureLoad(std::string("TemplatedActivityTask_1"), 0), 1);

  const auto easter = MakeRef<TemplateActivity>(kEaster);
  easter->UpdateTasks({Slot(1, kNewTask, 10101), Slot(2, kNewTask, 10102)});
  EXPECT_FALSE(easter->GetTask(1)->IsNew());
  EXPECT_TRUE(easter->GetTask(2)->IsNew());

  valentine->UpdateTasks({Slot(1, kEmptied)});
  valentine->UpdateTasks({Slot(1, kNewTask, 10003)});
  EXPECT_TRUE(valentine->GetTask(1)->IsNew());
}

// Easter keeps no refresh timer; Valentine's without a pending task has no timer and no price.
TEST_F(TemplateFestivalRulesJourney, OnlyValentinesPendingTaskArmsATimerWithAPrice) {
  const auto easter = MakeRef<TemplateActivity>(kEaster);
  easter->UpdateTimer(TimeUtil::GetServerSeconds() + 600'000);
  EXPECT_FALSE(easter->HasTimer());

  const auto valentine = MakeRef<TemplateActivity>(kValentine);
  valentine->UpdateTimer(TimeUtil::GetServerSeconds() + 600'000);
  EXPECT_TRUE(valentine->HasTimer());
  EXPECT_EQ(valentine->Price(), 10);
  valentine->UpdateTimer(0);
  EXPECT_FALSE(valentine->HasTimer());
  EXPECT_EQ(valentine->Price(), 0);
  EXPECT_FALSE(valentine->PayRefresh());
}

}  // namespace
}  // namespace thornvale
