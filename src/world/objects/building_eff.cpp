/*
 * Polls an emitter at each Update and destroys the holder node above it once the particles have
 * played and ended.
 */
#include "world/objects/building_eff.h"

#include "engine/render/particles.h"
#include "engine/scene/node.h"

namespace thornvale {
namespace {

constexpr float kBelow = 2;

}  // namespace

void BuildingEff::Awake() { _particles = GetNode()->Get<Particles>(); }

void BuildingEff::SetPos(Handle<Node> parent) {
  const Handle<Node> holder = GetNode()->Parent();
  if (!holder || !parent) return;
  holder->SetPosition(parent->Position() - Vec3(0, kBelow, 0));
}

void BuildingEff::Update() {
  if (!_particles) return;
  if (_particles->IsAlive()) {
    _started = true;
    return;
  }
  if (!_started) return;
  if (const Handle<Node> holder = GetNode()->Parent()) holder->Destroy();
  // Cleared so that a further Update cannot destroy the holder a second time.
  _particles = nullptr;
}

}  // namespace thornvale
