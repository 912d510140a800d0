#include "world/regions/lock_taps.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using LockTapsTest = UiTest;

// The monster wheel answers a tap on a monster's lock; the locks answer the other types.
TEST_F(LockTapsTest, OnlyTheMonstersLockIsAnsweredByAFeatureAndOnlyOnce) {
  EXPECT_TRUE(LockTaps::Instance().Find(BuildingLockType::Monster));
  for (const auto type : {BuildingLockType::Repair, BuildingLockType::Bomb,
                          BuildingLockType::Currency, BuildingLockType::None})
    EXPECT_FALSE(LockTaps::Instance().Find(type)) << static_cast<int>(type);
  const LockTaps::Answer nothing = [](const Handle<BuildingEvent>&) { return Callback<>(); };
  EXPECT_THROW(LockTaps::Instance().Add(BuildingLockType::Monster, nothing), std::invalid_argument);
}

}  // namespace
}  // namespace thornvale
