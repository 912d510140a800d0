#include <gtest/gtest.h>

#include "instances/balloon/ballon_duplicate_data_module.h"
#include "tables/BallonDuplicate.h"
#include "tables/Boss.h"
#include "tests/support/services_test.h"

namespace thornvale {
namespace {

using BalloonTasks = ServicesTest;

// A task's card shows the boss fought last, and its fight opens with the first boss's comic, if
// that boss has one: a comic before a task named after another boss tells of a foe the player was
// not sent to fight.
TEST_F(BalloonTasks, ATaskWhoseFightOpensWithAComicIsNamedAfterTheBossItTellsOf) {
  int told = 0;
  for (const auto& task : BallonDuplicate_Boss::All()) {
    const std::vector<int> bosses = BallonTaskBosses(*task);
    ASSERT_FALSE(bosses.empty()) << task->ID;
    const auto first = Boss_Boss::Get(bosses.front());
    ASSERT_TRUE(first) << task->ID;
    if (first->TimeLineID == 0) continue;
    ++told;
    EXPECT_EQ(bosses.back(), bosses.front()) << task->ID;
  }
  EXPECT_GT(told, 0) << "some flight opens with a comic";
}

}  // namespace
}  // namespace thornvale
