#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace engine {

// Where positioned sounds are heard from. Of several, the one enabled last counts.
class AudioListener : public Component {
 public:
  static Handle<AudioListener> Current();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Plays one clip at a time. It keeps time by the real clock, with or without a sound device.
class AudioSource : public Component {
 public:
  // These take effect at the next Play.
  Ref<AudioClip> clip;
  bool loop = false;
  float pitch = 1;
  float startTime = 0;
  // These take effect within the frame.
  bool mute = false;
  float volume = 1;
  float mixerLevel = 1;
  float panStereo = 0;       // From -1, left, to 1.
  float spatialBlend = 0;    // How much the place counts, from 0 to 1.
  float minDistance = 0;     // From here the sound fades evenly...
  float maxDistance = 1000;  // ...to nothing here.
  bool playOnAwake = true;

  void Fields(auto& visit) {
    visit("clip", clip);
    visit("loop", loop);
    visit("pitch", pitch);
    visit("volume", volume);
    visit("panStereo", panStereo);
    visit("spatialBlend", spatialBlend);
    visit("minDistance", minDistance);
    visit("maxDistance", maxDistance);
    visit("playOnAwake", playOnAwake);
  }

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  bool IsPaused() const { return _state == State::Paused; }
  // Seconds into the clip.
  float Time() const;
  // How loud it is in the left and the right speaker, from 0 to 1.
  Vec2 Levels() const;

 protected:
  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  enum class State { Stopped, Playing, Paused };

  void LateUpdate() override;
  void PlayFrom(float time);
  // Counts on past the end of the clip.
  double Progress() const;

  State _state = State::Stopped;
  float _from = 0;
  double _since = 0;
  std::unique_ptr<SpeakerChannel> _channel;
};

// Lets templates name the audio components.
void InstallAudio();

}  // namespace engine
