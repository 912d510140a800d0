/*
 * Lets effect nodes end their own life: some go back to the pool after a delay, others are
 * destroyed once their particles or clips have run. Each wait begins in Start or OnEnable.
 */
#include "ui/effects/auto_release.h"

#include "engine/anim/clip_player.h"
#include "engine/render/particles.h"
#include "services/pools/object_pool_extension.h"

namespace thornvale {
namespace {

Task<> UnSpawnAfter(Handle<Node> node, float seconds) {
  co_await Delay(seconds);
  UnSpawnGo(node);
}

}  // namespace

void EffectAutoUnSpawn::Start() { StartRoutine(UnSpawnAfter(GetNode(), time)); }

void Auto_UnSawnGo::OnEnable() { StartRoutine(UnSpawnAfter(GetNode(), DestroyTime)); }

void ParticleAutoDestroy::Start() {
  float longestLife = 0;
  for (const Handle<Particles>& emitter : GetNode()->GetAllInChildren<Particles>()) {
    // A looping emitter has no end to wait for, so only this component goes and the node stays.
    if (emitter->loop) return Destroy();
    longestLife = std::max(longestLife, emitter->lifetimeRange.y);
  }
  GetNode()->Destroy(longestLife);
}

Task<> PlayTextAnimations::PlayAll() {
  const Handle<ClipPlayer> player = Get<ClipPlayer>();
  for (; index >= 0 && index < std::ssize(animationList); ++index) {
    const std::string clip = animationList[index];
    player->Restart(clip);
    co_await Delay(player->ClipLength(clip));
  }
  GetNode()->DestroyNow();
}

}  // namespace thornvale
