/*
 * Finds the shorter turn between angles in degrees: from 350 to 10, fmod gives -340, which a whole
 * turn brings to 20.
 */
#include "engine/base/angles.h"

#include <cmath>

namespace engine {

float DeltaAngle(float from, float to) {
  float turn = std::fmod(to - from, 360.0f);
  if (turn <= -180) turn += 360;
  if (turn > 180) turn -= 360;
  return turn;
}

Vec3 NearestAngles(Vec3 from, Vec3 to) {
  return {from.x + DeltaAngle(from.x, to.x), from.y + DeltaAngle(from.y, to.y),
          from.z + DeltaAngle(from.z, to.z)};
}

}  // namespace engine
