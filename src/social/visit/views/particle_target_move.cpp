/*
 * Restarts a particle burst and sets it flying to a target, with speeds and delay read once from
 * the node's template or the defaults here.
 */
#include "social/visit/views/particle_target_move.h"

#include "core/serializable_data.h"

namespace thornvale {
namespace {

constexpr float kSpeed = 0.1f;
constexpr float kDelayTime = 1;
constexpr float kSpeedAddDelta = 2;

}  // namespace

// The particles must exist here, as their node is read at once.
ParticleTargetMove::ParticleTargetMove(Handle<engine::Particles> particles)
    : _par(particles),
      _speed(SerializableData::GetFloat(particles->GetNode(), "speed", kSpeed)),
      _delayTime(SerializableData::GetFloat(particles->GetNode(), "delayTime", kDelayTime)),
      _speedAddDelta(
          SerializableData::GetFloat(particles->GetNode(), "speedAddDelta", kSpeedAddDelta)) {}

void ParticleTargetMove::Play(Vec3 target, int emitCount) {
  if (!_par) return;
  _par->burst = emitCount;
  _par->Stop(false);
  _par->Clear(false);
  _par->Play(false);
  // The target is given in world space, while the pull is set in the node's own space.
  const Vec3 local = _par->GetNode()->WorldToLocal(target);
  _par->Attract(Vec2(local), _delayTime, _speed, _speedAddDelta);
}

}  // namespace thornvale
