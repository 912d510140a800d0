#include "world/camera/drag_speed.h"

#include <algorithm>

namespace thornvale {

void DragSpeed::Add(engine::Vec3 way, float seconds) {
  if (seconds <= 0) return;
  _frames.push_back({way, seconds});
  // The oldest frame goes once those after it span kSpan on their own.
  float later = 0;
  for (auto frame = _frames.rbegin(); frame != _frames.rend(); ++frame) {
    if (later >= kSpan) {
      _frames.erase(_frames.begin(), frame.base());
      return;
    }
    later += frame->seconds;
  }
}

// A rest before the finger set off tells nothing of how fast it went.
engine::Vec3 DragSpeed::Speed() const {
  const auto moved = std::ranges::find_if(
      _frames, [](const Frame& frame) { return frame.way != engine::Vec3(0); });
  engine::Vec3 way(0);
  float seconds = 0;
  for (auto frame = moved; frame != _frames.end(); ++frame) {
    way += frame->way;
    seconds += frame->seconds;
  }
  return seconds > 0 ? way / seconds : way;
}

}  // namespace thornvale
