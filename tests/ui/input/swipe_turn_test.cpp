#include "ui/input/swipe_turn.h"

#include <gtest/gtest.h>

namespace thornvale {
namespace {

TEST(SwipeTurnTest, OnlyASwipeLongerThanTheLeastTurnsAndOnlyTowardsAPage) {
  struct Case {
    float fromX, toX;
    bool canBack, canOn;
    SwipeTurn turn;
  };
  constexpr float kLeast = 100;
  const Case cases[] = {
      {500, 300, true, true, SwipeTurn::On},    // Dragged left: the next page.
      {300, 500, true, true, SwipeTurn::Back},  // Dragged right: the page before.
      {500, 400, true, true, SwipeTurn::None},  // Exactly the least is not enough.
      {400, 500, true, true, SwipeTurn::None},  {500, 399, true, true, SwipeTurn::On},
      {500, 300, true, false, SwipeTurn::None},  // No next page.
      {300, 500, false, true, SwipeTurn::None},  // No page before.
      {500, 300, false, true, SwipeTurn::On},
  };
  for (const Case& swipe : cases) {
    EXPECT_EQ(SwipeTurnOf(swipe.fromX, swipe.toX, kLeast, swipe.canBack, swipe.canOn), swipe.turn)
        << swipe.fromX << " to " << swipe.toX;
  }
}

}  // namespace
}  // namespace thornvale
