/*
 * Pins, for counter values 0 to 7, the gift group that each of two lookups returns.
 */
#include <gtest/gtest.h>

#include "farm/warehouse/purchase_id_gift_type.h"

namespace thornvale {
namespace {

struct Rotation {
  int shownNotBought;
  int goldenKeyGroup;
  int goldBrickGroup;
};

TEST(PurchaseIdGiftTYPE, EachCounterTurnsItsGiftThroughItsGroups) {
  // The key group repeats 2, 1, 1; the brick group shifts by one after each three counts: 1 2 3, 3
  // 1 2, 2 3.
  constexpr Rotation kRotations[] = {
      {0, 2, 1}, {1, 1, 2}, {2, 1, 3}, {3, 2, 3}, {4, 1, 1}, {5, 1, 2}, {6, 2, 2}, {7, 1, 3},
  };
  for (const Rotation& rotation : kRotations) {
    SCOPED_TRACE(rotation.shownNotBought);
    EXPECT_EQ(PurchaseIdGiftTYPE::JinyaoGroup(rotation.shownNotBought), rotation.goldenKeyGroup);
    EXPECT_EQ(PurchaseIdGiftTYPE::JinzhuanGroup(rotation.shownNotBought), rotation.goldBrickGroup);
  }
}

}  // namespace
}  // namespace thornvale
