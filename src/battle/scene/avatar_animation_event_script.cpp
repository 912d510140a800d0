/*
 * Passes the end of a hit clip on to the fighter as HIT_END. The clip event's argument carries the
 * state's name, and the first fighter found on three routes gets the event, once.
 */
#include "battle/scene/avatar_animation_event_script.h"

#include "battle/boss/boss_battle_player_controller.h"
#include "battle/common/player_controller.h"
#include "characters/mc_avatar.h"

namespace thornvale {
namespace {

constexpr char kHitState[] = "HitState";

}  // namespace

void AvatarAnimationEventScript::OnClipEvent(const engine::ClipEvent& event) {
  if (event.name == kEventName) AnimationEndEvent(event.argument);
}

void AvatarAnimationEventScript::AnimationEndEvent(const std::string& animationName) {
  // Clips of other states may send the same event; they end here.
  if (animationName != kHitState) return;
  // A fighter set on the component wins over the avatar's.
  if (playercontroller) return playercontroller->OnAnimationEvent(AnimationEventState::HIT_END);
  const auto avatar = GetNode()->GetInParents<McAvatar>();
  if (!avatar) return;
  // The avatar's own node comes before the fighter it refers to.
  if (const auto fighter = avatar->GetNode()->Get<PlayerController>())
    return fighter->OnAnimationEvent(AnimationEventState::HIT_END);
  if (const auto fighter = avatar->playercontroller())
    fighter->OnAnimationEvent(AnimationEventState::HIT_END);
}

}  // namespace thornvale
