/*
 * Turns play, stop, pause and resume into fades of one audio source, each followed by the action
 * that ends it. One fade runs at a time, and a new one goes on from the level that the last one
 * reached. Update watches for a source that still has its clip but has gone quiet, and reports the
 * sound as completed.
 */
#include "services/sound/sound_agent_helper.h"

#include "engine/base/clock.h"

namespace thornvale {

void DefaultSoundAgentHelper::SetVolume(float volume) {
  _volume = volume;
  // Applies the running fade to the new volume: 0.8 at a fade of 0.5 gives 0.4.
  SetFade(_fade);
}

bool DefaultSoundAgentHelper::IsBusy() const {
  return m_AudioSource->IsPlaying() || m_AudioSource->IsPaused();
}

bool DefaultSoundAgentHelper::SetSoundAsset(const Ref<Asset>& soundAsset) {
  m_AudioSource->clip = RefCast<AudioClip>(soundAsset);
  return m_AudioSource->clip != nullptr;
}

void DefaultSoundAgentHelper::Play(float fadeInSeconds) {
  // Sets the source to silence before it starts, so that the fade-in does not begin at the level
  // left by the last sound.
  SetFade(0);
  StartFade(1, fadeInSeconds, After::Nothing);
  m_AudioSource->Play();
}

void DefaultSoundAgentHelper::Stop(float fadeOutSeconds) {
  // A paused sound is stopped without a fade. The clip stays set, so Update then reports the
  // stopped sound as completed.
  StartFade(0, m_AudioSource->IsPlaying() ? fadeOutSeconds : 0, After::Stop);
}

void DefaultSoundAgentHelper::Pause(float fadeOutSeconds) {
  // A stop under way wins over a pause.
  if (m_AudioSource->IsPlaying() && _afterFade != After::Stop) {
    StartFade(0, fadeOutSeconds, After::Pause);
  }
}

void DefaultSoundAgentHelper::Resume(float fadeInSeconds) {
  // The mark is set when the pause begins to fade, so a resume works during that fade as well as
  // after it.
  if (_afterFade != After::Pause) return;
  StartFade(1, fadeInSeconds, After::Nothing);
  m_AudioSource->UnPause();
}

void DefaultSoundAgentHelper::Reset() {
  // A fade left running would go on to change, stop or pause the next sound.
  StopRoutines();
  _afterFade = After::Nothing;
  GetNode()->SetLocalPosition(Vec3(0));
  m_AudioSource->Stop();
  // Without a clip Update reports nothing, so a reset voice sends no completion.
  m_AudioSource->clip = nullptr;
}

void DefaultSoundAgentHelper::Awake() {
  m_AudioSource = GetNode()->GetOrAdd<AudioSource>();
  m_AudioSource->playOnAwake = false;
}

void DefaultSoundAgentHelper::Update() {
  // The flag flips each frame, so the check runs in every second one.
  _checkedLastFrame = !_checkedLastFrame;
  if (_checkedLastFrame && m_AudioSource->clip && !IsBusy()) AudioCompletedCallBack();
}

void DefaultSoundAgentHelper::StartFade(float target, float seconds, After after) {
  StopRoutines();
  _afterFade = after;
  StartRoutine(Fade(target, IsRunning() ? seconds : 0, after));
}

Task<> DefaultSoundAgentHelper::Fade(float target, float seconds, After after) {
  const float start = _fade;
  for (float elapsed = 0; elapsed < seconds; elapsed += Clock::DeltaTime()) {
    // From 0 to 1 in 2 seconds, the level at 0.5 seconds is 0.25. With 0 seconds the loop is
    // skipped, so nothing is divided by zero.
    SetFade(Lerp(start, target, elapsed / seconds));
    co_await NextFrame();
  }
  // The loop ends short of the target, so the exact level is set here.
  SetFade(target);
  if (after == After::Stop) m_AudioSource->Stop();
  if (after == After::Pause) m_AudioSource->Pause();
}

void DefaultSoundAgentHelper::SetFade(float fade) {
  _fade = fade;
  m_AudioSource->volume = _volume * _fade;
}

}  // namespace thornvale
