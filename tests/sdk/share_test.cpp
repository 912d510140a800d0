/*
 * Checks how share rewards are read from text and how shared pictures are named.
 */
#include "sdk/share/share_config.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(ShareConfig, ReadsOnlyCurrencyRewardsAndNamesFilesByTheirTime) {
  EXPECT_EQ(ReadShareReward("0_2_5")->count, "5");
  EXPECT_EQ(ReadShareReward("0_Co_200")->currency, "Co");
  EXPECT_FALSE(ReadShareReward("1_5124011_1"));
  EXPECT_FALSE(ReadShareReward("0_2"));
  // One millisecond raises the number by 10,000, so it counts steps of 100 nanoseconds.
  EXPECT_EQ(ShareFileName(DateTime::FromUnixMilliseconds(0)), "Thornvale_116444736000000000.jpg");
  EXPECT_EQ(ShareFileName(DateTime::FromUnixMilliseconds(1)), "Thornvale_116444736000010000.jpg");
}

}  // namespace
}  // namespace thornvale
