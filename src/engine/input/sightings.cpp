#include "engine/input/sightings.h"

#include "engine/input/pointer_dispatcher.h"

namespace engine {

// Keeps the last sighting from before the moment of aiming, and those after it.
void Sightings::See(Rect where) {
  const double now = PointerDispatcher::SeenClock();
  _seen.push_back({now, where});
  while (_seen.size() > 1 && _seen[1].at <= now - PointerDispatcher::kAimSeconds) _seen.pop_front();
}

bool Sightings::CameUnder(Vec2 point) const {
  return !_seen.empty() && !_seen.front().where.Contains(point);
}

}  // namespace engine
