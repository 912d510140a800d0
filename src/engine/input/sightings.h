#pragma once

#include <deque>
#include <optional>

#include "engine/base/math.h"

namespace engine {

// Where something that moves across the screen by itself, as a bubble that walks with an animal,
// was seen over the moment that a player takes to aim. A press where it had not yet come a moment
// before was aimed at what lay there, and the thing that came under it was never meant.
class Sightings {
 public:
  // Once a frame while it shows, with where it stands now on the screen, in pixels.
  void See(Rect where);
  // It is not on the screen.
  void Forget() { _seen.clear(); }
  // Whether a press at `point` now lands where it stands only since a moment ago.
  bool CameUnder(Vec2 point) const;
  // Where it stood all through the last moment of aiming, so that a player may have aimed at it
  // there: none when it came on the screen since, or walked clear of where it stood.
  std::optional<Rect> StoodThroughTheAim() const;

 private:
  struct Sighting {
    double at;  // On PointerDispatcher::SeenClock.
    Rect where;
  };
  std::deque<Sighting> _seen;  // Oldest first.
};

}  // namespace engine
