/*
 * Checks the scale of the business shop's tag at four camera sizes.
 */
#include "buildings/tags/build_business_shop_tag.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(BusinessShopTagScale, TheTagShrinksAsTheCameraZoomsOutBeyondFive) {
  // The samples fit 1 - (size - 5) / 34: 13.5 gives 1 - 8.5 / 34 = 0.75.
  for (const auto [size, scale] : {std::pair{3.f, 1.f}, {5.f, 1.f}, {13.5f, 0.75f}, {39.f, 0.f}})
    EXPECT_NEAR(BuildBusinessShopTagLogic::ScaleB(size), scale, 1e-5) << size;
}

}  // namespace
}  // namespace thornvale
