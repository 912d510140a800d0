/*
 * Checks, with no screen up, how an item string becomes pairs of id and count, and which frame
 * sprite a quality number gets.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "heroes/role_upgrade_utils.h"
#include "heroes/views/role_upgrade_items.h"

namespace thornvale {
namespace {

TEST(RoleUpgradeUtils, ALaterPairOfAnItemTakesThePlaceOfTheEarlier) {
  std::vector<std::pair<int, int>> parsed;
  for (const auto& [id, count] : RoleUpgradeUtils::ParseItem("11_5|10_2|10_3"))
    parsed.emplace_back(id, count);
  // Item 10 ends with the later count 3, and 11 stays ahead of it, so the result follows the
  // string and is not sorted by id.
  const std::vector<std::pair<int, int>> expected = {{11, 5}, {10, 3}};
  EXPECT_EQ(parsed, expected);
}

TEST(RoleUpgradeUtils, EachQualityHasItsFrameAndAnyOtherTheFourth) {
  const std::pair<int, const char*> cases[] = {{1, RoleUpgradeViewItem::mSpriteQuality1Path},
                                               {2, RoleUpgradeViewItem::mSpriteQuality2Path},
                                               {3, RoleUpgradeViewItem::mSpriteQuality3Path},
                                               {0, RoleUpgradeViewItem::mSpriteQuality4Path},
                                               {4, RoleUpgradeViewItem::mSpriteQuality4Path}};
  // 0 and 4 sit just outside the range 1 to 3, so the fallback is tried on both sides.
  for (const auto& [quality, path] : cases)
    EXPECT_STREQ(RoleUpgradeViewItem::QualityPath(quality), path) << quality;
}

}  // namespace
}  // namespace thornvale
