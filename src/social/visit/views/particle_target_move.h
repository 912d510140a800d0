#pragma once

#include "engine/render/particles.h"

namespace thornvale {

// Sprays a number of particles and, after a pause, pulls them all to a point, faster and
// faster, each ending as it arrives. Its node's template may set "speed", "delayTime" (seconds)
// and "speedAddDelta" (the speed gained each second).
class ParticleTargetMove {
 public:
  explicit ParticleTargetMove(Handle<engine::Particles> particles);

  // Starts one flight towards a point of the world; a flight that runs is dropped.
  void Play(Vec3 target, int emitCount);

 private:
  Handle<engine::Particles> _par;
  float _speed;
  float _delayTime;
  float _speedAddDelta;
};

}  // namespace thornvale
