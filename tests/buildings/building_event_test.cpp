/*
 * Checks that an index past the last clip wraps to the first, and that a long name breaks after
 * six Latin letters or four Chinese characters.
 */
#include "buildings/building_event.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(BuildingRules, CollectClipsGoRoundAndLongNamesBreak) {
  EXPECT_EQ(BuildingEvent::GetSpineIndex(3, 1, 3), 3);
  EXPECT_EQ(BuildingEvent::GetSpineIndex(4, 1, 3), 1);
  // With 0 as the third argument there is nothing to wrap around, so the index comes back
  // unchanged.
  EXPECT_EQ(BuildingEvent::GetSpineIndex(2, 1, 0), 2);
  EXPECT_EQ(BuildingEvent::GetFormatText("abcdef"), "abcdef");
  EXPECT_EQ(BuildingEvent::GetFormatText("abcdefg"), "abcdef\ng");
  EXPECT_EQ(BuildingEvent::GetFormatText("一二三四五"), "一二三四\n五");
}

}  // namespace
}  // namespace thornvale
