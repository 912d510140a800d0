#include <gtest/gtest.h>

#include "activities/activity_kinds.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using ActivityKindsTest = UiTest;

// A feature owns the activities of its type alone: a second kind for it is refused, and a type
// that no feature adds has none.
TEST_F(ActivityKindsTest, ATypeHasOneKindAtMost) {
  const ActivityKind* pass = ActivityKinds::Find(static_cast<int>(ActivityType::BattlePass));
  ASSERT_TRUE(pass);
  EXPECT_EQ(pass->endEvent, LocalMessageType::ACTIVITY_BattlePass_REMOVE);
  EXPECT_THROW(ActivityKinds::Add(ActivityType::BattlePass, {}), std::logic_error);
  EXPECT_FALSE(ActivityKinds::Find(-1));
}

}  // namespace
}  // namespace thornvale
