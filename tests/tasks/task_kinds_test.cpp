/*
 * Checks the tie between a task type and the handler class that serves it. The class registry is
 * asked for a class named after the type plus "Handler", and the object it makes must report the
 * same type as its kind. The later tests take the handler's name from the table of kinds instead,
 * and check that a kind already present cannot be added again.
 */
#include <gtest/gtest.h>

#include "activities/wheels/wheel_ids.h"
#include "core/class_registry.h"
#include "modes/mine/mine_ids.h"
#include "tasks/handlers/task_kinds.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using TaskKindsTest = UiTest;

// The tasks keep some kinds and the features add the others: together they answer every kind.
TEST_F(TaskKindsTest, EveryKindButNoneAndDialogHasItsHandler) {
  // Goes through the whole enum, so a type added later without a handler fails here by its own
  // name.
  for (const TaskType type : engine::EnumValues<TaskType>()) {
    const Ref<BaseTaskHandler> handler = Class::Create<BaseTaskHandler>(EnumName(type) + "Handler");
    // These two must give an empty reference; registering a handler for either breaks the test.
    if (type == TaskType::None || type == TaskType::Dialog) {
      EXPECT_FALSE(handler) << EnumName(type);
      continue;
    }
    ASSERT_TRUE(handler) << EnumName(type);
    // Finding a class is not enough: this catches a handler registered under the name of another
    // kind.
    EXPECT_EQ(RefCast<KindTaskHandler>(handler)->Kind(), type);
  }
  // A feature's kind that the types do not name is known by the name that the feature gives it.
  const Ref<BaseTaskHandler> mine = Class::Create<BaseTaskHandler>("MineTaskHandler");
  ASSERT_TRUE(mine);
  EXPECT_EQ(RefCast<KindTaskHandler>(mine)->Kind(), MineIds::kTask);
}

TEST_F(TaskKindsTest, AFeaturesKindKeepsItsGoTo) {
  for (const TaskType type : {MineIds::kTask,
                              TaskType::MergeGameTask,
                              TaskType::ExploreStart,
                              TaskType::BalloonFinished,
                              TaskType::ActivityFishCount,
                              TaskType::SiKuLaTask,
                              TaskType::OpenRankUI,
                              TaskType::BossCompleted,
                              TaskType::HeroUpgradeCount,
                              TaskType::HeroStarUpgradeTarget,
                              TaskType::WatchAD,
                              TaskType::SignAD,
                              TaskType::IslandFinished,
                              TaskType::InstanceFinished,
                              TaskType::EnterInstance,
                              TaskType::ActivityTimeLimit,
                              TaskType::GetBuild,
                              TaskType::QuenloLibrary,
                              TaskType::ActivityQuenLibraryScore,
                              WheelIds::kMonsterTask}) {
    // The name comes from the table of kinds because the mine's kind has no name in the enum to
    // build it from.
    const std::string name = TaskKinds::Instance().HandlerName(type);
    EXPECT_TRUE(Class::Create<BaseTaskHandler>(name)->HasCanGoto()) << name;
  }
}

TEST_F(TaskKindsTest, AKindIsAddedOnce) {
  // The kinds are already in the registry when the test starts, so a single call here is the
  // second adding.
  EXPECT_THROW(AddTaskKind<MineIds::kTask>(ClassRegistry::Instance(), {}), std::invalid_argument);
  EXPECT_THROW(AddTaskKind<TaskType::Planting>(ClassRegistry::Instance(), {}),
               std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
