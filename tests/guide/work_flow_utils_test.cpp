/*
 * Checks how a beach item's id is taken out of a building id.
 */
#include "guide/work_flow_utils.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(WorkFlowUtilsTest, OnlyAnIdThatBeginsWith888AndGoesOnNamesABeachItem) {
  struct Case {
    int buildingId;
    bool beach;
    int beachId;
  };
  // 8881001 leaves 1001, and 88801 leaves 01, read as 1; 888 alone leaves nothing and is refused.
  for (const Case& test : {Case{8881001, true, 1001}, Case{888, false, 0}, Case{1888001, false, 0},
                           Case{88801, true, 1}, Case{842003, false, 0}}) {
    // Starting from -1 shows that a refusal also writes 0.
    int beachId = -1;
    EXPECT_EQ(WorkFlowUtils::BuildingIdIsBeach(test.buildingId, beachId), test.beach)
        << test.buildingId;
    EXPECT_EQ(beachId, test.beachId) << test.buildingId;
  }
}

}  // namespace
}  // namespace thornvale
