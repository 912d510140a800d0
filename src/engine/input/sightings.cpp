#include "engine/input/sightings.h"

#include "engine/input/pointer_dispatcher.h"

namespace engine {

// Keeps the last sighting from before the moment of aiming, and those after it. No frame is seen
// for as long as a moment of aiming, so a longer gap since the last sighting means that the watcher
// was out of sight with what it watches, as the bubbles are while a full-screen view hides the HUD:
// what it sees now came on the screen anew, and where it stood before that says nothing of the
// press.
void Sightings::See(Rect where) {
  static_assert(PointerDispatcher::kLongestFrameSeen < PointerDispatcher::kAimSeconds);
  const double now = PointerDispatcher::SeenClock();
  if (!_seen.empty() && now - _seen.back().at > PointerDispatcher::kAimSeconds) Forget();
  _seen.push_back({now, where});
  while (_seen.size() > 1 && _seen[1].at <= now - PointerDispatcher::kAimSeconds) _seen.pop_front();
}

bool Sightings::CameUnder(Vec2 point) const {
  return !_seen.empty() && !_seen.front().where.Contains(point);
}

std::optional<Rect> Sightings::StoodThroughTheAim() const {
  if (_seen.empty() ||
      _seen.front().at > PointerDispatcher::SeenClock() - PointerDispatcher::kAimSeconds)
    return std::nullopt;
  Rect stood = _seen.front().where;
  for (const Sighting& sighting : _seen) stood = stood.Intersection(sighting.where);
  if (stood.width <= 0 || stood.height <= 0) return std::nullopt;
  return stood;
}

}  // namespace engine
