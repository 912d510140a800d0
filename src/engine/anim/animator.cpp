/*
 * Treats clips as states on track 0 of the clip player. A name is made into a playback, compared
 * with what the track holds and put there at once or over a fade, while the end of a clip leads on
 * to its next one. Switching the node off empties the tracks, which lets enabling start the
 * default clip again.
 */
#include "engine/anim/animator.h"

namespace engine {

bool Animator::Play(std::string_view state, std::optional<float> normalizedTime) {
  return CrossFade(state, 0, normalizedTime);
}

bool Animator::CrossFade(std::string_view state, float seconds,
                         std::optional<float> normalizedTime) {
  const Ref<Playback> playback = Prepare(state);
  if (!playback) return false;
  const Ref<Playback> current = Current();
  // A looping clip still counts as running after its first pass, when IsComplete is already true.
  const bool running =
      current && current->clip == playback->clip && (current->loop || !current->IsComplete());
  if (running && !normalizedTime) return true;
  // A share may exceed 1: 1.5 of a 2 second clip starts at 3 seconds.
  playback->time = std::max(0.f, normalizedTime.value_or(0)) * playback->clip->length;
  SetTrack(0, playback, seconds);
  return true;
}

void Animator::SetTrigger(std::string_view trigger) {
  for (const Ref<Clip>& clip : clips.All()) {
    if (clip->trigger == trigger) {
      Restart(clip->name);
      return;
    }
  }
  Restart(trigger);
}

void Animator::Stop() { SetTrack(0, nullptr); }
std::string Animator::State() const { return Current() ? Current()->clip->name : ""; }
float Animator::NormalizedTime() const { return Current() ? Current()->NormalizedTime() : 0; }

void Animator::OnEnded(const Clip& clip) {
  if (!clip.next.empty()) Restart(clip.next);
}

void Animator::OnEnable() {
  ClipPlayer::OnEnable();
  ShowPose();
}

void Animator::OnDisable() {
  if (const Handle<Node> node = GetNode(); node && !node->ActiveInTree()) DropTracks();
}

}  // namespace engine
