/*
 * Checks how a count of ads becomes a bar position from 0 to 1 when every stage between two marks
 * is equally wide, however many ads it takes.
 */
#include <gtest/gtest.h>

#include "sdk/ads/views/ad_gift_views.h"

namespace thornvale {
namespace {

struct BarCase {
  std::vector<float> marks;
  float count;
  float position;
};

TEST(AdGiftBar, StandsWhereTheCountFallsBetweenTheDaysMarks) {
  const std::vector<float> three = {0, 5, 10, 20};
  // A count of 7 is two fifths of the way from 5 to 10, in the second of three stages: 1/3 +
  // 2/5/3, about 0.47. Counts past the last mark stay at 1, and a single mark, having no stage,
  // gives 0.
  const BarCase cases[] = {
      {three, 0, 0},
      {three, 5, 1.0F / 3},
      {three, 7, 1.0F / 3 + 2.0F / 5 / 3},
      {three, 10, 2.0F / 3},
      {three, 15, 2.0F / 3 + 0.5F / 3},
      {three, 20, 1},
      {three, 25, 1},
      {{0, 3, 6}, 3, 0.5F},
      {{0}, 4, 0},
  };
  for (const BarCase& test : cases) {
    EXPECT_FLOAT_EQ(AdGiftView::BarPosition(test.marks, test.count), test.position)
        << test.count << " ads over " << test.marks.size() - 1 << " stages";
  }
}

}  // namespace
}  // namespace thornvale
