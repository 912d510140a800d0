#pragma once

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace thornvale {

// Drives the audio source of one voice: fades it in and out, and notices when its sound is over.
class DefaultSoundAgentHelper : public Component {
 public:
  const Handle<AudioSource>& Source() const { return m_AudioSource; }
  // A fade is a share of this volume, so the volume may change while it runs.
  void SetVolume(float volume);
  void SetWorldPosition(Vec3 pos) { GetNode()->SetPosition(pos); }
  // Playing or paused.
  bool IsBusy() const;

  // False for anything but an audio clip.
  bool SetSoundAsset(const Ref<Asset>& soundAsset);
  void Play(float fadeInSeconds);
  void Stop(float fadeOutSeconds);
  void Pause(float fadeOutSeconds);
  void Resume(float fadeInSeconds);
  void Reset();

  Callback<> AudioCompletedCallBack;

 protected:
  void Awake() override;

 private:
  enum class After { Nothing, Stop, Pause };

  void Update() override;
  void StartFade(float target, float seconds, After after);
  Task<> Fade(float target, float seconds, After after);
  void SetFade(float fade);

  Handle<AudioSource> m_AudioSource;
  float _volume = 1;
  float _fade = 1;
  After _afterFade = After::Nothing;
  bool _checkedLastFrame = false;
};

}  // namespace thornvale
