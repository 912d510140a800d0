#pragma once

#include <functional>

#include "core/prelude.h"

namespace thornvale {

class BaseUIView;

// For a veil that all but hides nothing: closes `view` and hands the click at `screenPoint` on to
// the button that showed through it there, so that the player's first click is not spent on the
// veil alone. A full-screen catcher of another view gets nothing: a tap beside a bubble does not
// also close the panel under it.
void CloseAndClickThrough(BaseUIView& view, Vec2 screenPoint);
// The same where `close` puts the view away in its own way.
void CloseAndClickThrough(const BaseUIView& view, Vec2 screenPoint,
                          const std::function<void()>& close);

}  // namespace thornvale
