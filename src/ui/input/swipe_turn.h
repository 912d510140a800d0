#pragma once

namespace thornvale {

// The way a horizontal swipe turns a row of pages.
enum class SwipeTurn { None, Back, On };

// A swipe from `fromX` to `toX` longer than `least` turns the row on, to the next page, when it is
// dragged to the left, and back when it is dragged to the right, if there is a page that way.
SwipeTurn SwipeTurnOf(float fromX, float toX, float least, bool canBack, bool canOn);

}  // namespace thornvale
