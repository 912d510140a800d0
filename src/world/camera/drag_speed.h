#pragma once

#include <vector>

#include "engine/base/math.h"

namespace thornvale {

// How fast a finger drags the ground, in world units a second, over its last moments: what a swipe
// leaves the camera to glide on. Frames differ in length, and a window may hand over a mouse's
// moves late and bunched or not at all while it rests, so one frame alone says little.
class DragSpeed {
 public:
  // Long enough to even out a few frames, short enough that a finger which stopped before it
  // lifted leaves nothing to glide on.
  static constexpr float kSpan = 0.1f;

  void Clear() { _frames.clear(); }
  // The finger's way over the ground in one frame of so many seconds: nothing when it rested.
  void Add(engine::Vec3 way, float seconds);
  // Over the latest frames that last kSpan together, or all there are, from the first in which
  // the finger moved. Zero while it has not.
  engine::Vec3 Speed() const;

 private:
  struct Frame {
    engine::Vec3 way;
    float seconds;
  };
  std::vector<Frame> _frames;  // Oldest first, and no more than kSpan before the latest.
};

}  // namespace thornvale
