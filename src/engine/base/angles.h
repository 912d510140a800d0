#pragma once

#include "engine/base/math.h"

namespace engine {

// The turn in degrees from one angle to another the short way round, in (-180, 180].
float DeltaAngle(float from, float to);
// `to`, each angle moved by whole turns to lie within half a turn of `from`, so that a tween
// between the two turns the short way round.
Vec3 NearestAngles(Vec3 from, Vec3 to);

}  // namespace engine
