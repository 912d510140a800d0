/*
 * Judges a swipe by its signed travel: from 300 to 200 with `least` 50 gives On, if allowed.
 */
#include "ui/input/swipe_turn.h"

#include <cmath>

namespace thornvale {

SwipeTurn SwipeTurnOf(float fromX, float toX, float least, bool canBack, bool canOn) {
  const float travel = toX - fromX;
  if (std::abs(travel) <= least) return SwipeTurn::None;
  if (travel < 0) return canOn ? SwipeTurn::On : SwipeTurn::None;
  return canBack ? SwipeTurn::Back : SwipeTurn::None;
}

}  // namespace thornvale
