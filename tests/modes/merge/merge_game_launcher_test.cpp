/*
 * Checks how MergeGameLauncher lays a board around cell 16 and when it fits the camera to the
 * screen.
 */
#include <gtest/gtest.h>

#include "modes/merge/merge_game_launcher.h"

namespace thornvale {
namespace {

TEST(MergeGameLauncherTest, TheBoardLiesAroundTheCentreAndAnOddSizeTakesTwoMore) {
  // The upper ends are exclusive: 6 runs from 13 to 18, while 5 grows to 7 cells, 13 to 19.
  const struct {
    int width, height;
    MergeBoardRange range;
  } cases[] = {
      {6, 6, {13, 19, 13, 19}},
      {5, 6, {13, 20, 13, 19}},
      {4, 3, {14, 18, 14, 19}},
  };
  for (const auto& each : cases) {
    EXPECT_EQ(MergeGameLauncher::RangeOf(each.width, each.height), each.range)
        << each.width << " by " << each.height;
  }
}

TEST(MergeGameLauncherTest, OnlyAScreenNarrowerThanSixteenByNineMovesTheCamera) {
  EXPECT_NEAR(*MergeGameLauncher::FittedCameraSize(9.0f / 16), 5.797f, 0.001f);
  EXPECT_FALSE(MergeGameLauncher::FittedCameraSize(16.0f / 9));
  EXPECT_FALSE(MergeGameLauncher::FittedCameraSize(2.2f));
}

}  // namespace
}  // namespace thornvale
