/*
 * Holds the parts of the shared fighter moves that need no fighter type: facing, frame time, the
 * heal glow and the fading of a body.
 */
#include "battle/common/fighter_moves.h"

#include "engine/assets/material.h"
#include "engine/base/clock.h"
#include "services/entities/entity_service_extension.h"
#include "services/entities/entity_util_keys.h"

namespace thornvale::fighter_moves {

void FaceTowards(const Handle<Node>& node, Vec3 point) {
  const Vec3 scale = node->LocalScale();
  // A positive x scale faces left, towards smaller x; the absolute value below keeps repeated
  // calls from flipping the figure back.
  const float side = point.x < node->Position().x ? 1.f : -1.f;
  node->SetLocalScale({std::abs(scale.x) * side, scale.y, scale.z});
}

float DeltaTime() { return Clock::DeltaTime(); }

void ShowHealGlow(const Handle<Node>& hero) {
  constexpr float kGlowSeconds = 2;
  ShowParticleEntity(EntityUtilKeys::KeyHpAdd, hero, Vec3(0), kGlowSeconds);
}

Task<> FadeOut(Handle<Node> body, float seconds) {
  constexpr float kFadePerSecond = 0.5f;
  float alpha = 1;
  for (float elapsed = 0; elapsed < seconds && alpha > 0;) {
    co_await NextFrame();
    // The body may have been destroyed during the wait, so its handle is tested again after each
    // frame.
    if (!body) co_return;
    const float step = Clock::DeltaTime();
    elapsed += step;
    alpha = std::max(0.f, alpha - kFadePerSecond * step);
    for (const Handle<engine::Renderer>& renderer : body->GetAllInChildren<engine::Renderer>())
      renderer->OwnMaterial()->look.tint.a = alpha;
  }
}

}  // namespace thornvale::fighter_moves
