#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "engine/audio/audio_source.h"

namespace thornvale {

// The older player, which a scene may carry in place of the sound service. Its node has the
// children "sound", for one-shots, and "audio", for the looping sound and for voice lines.
class AudioPlayer : public Component {
 public:
  float audioVolume = 1;  // Of one-shots.
  float soundVolume = 1;  // Of the looping sound.
  float voiceVolume = 1;

  void Fields(auto& visit) {
    visit("audioVolume", audioVolume);
    visit("soundVolume", soundVolume);
    visit("voiceVolume", voiceVolume);
  }

  void PlayAudio(std::string_view audioName);
  void PlayAudio(const Ref<AudioClip>& audioClip);
  // Replaces the looping sound.
  void PlaySound(std::string_view audioName);
  void PlaySound(const Ref<AudioClip>& audioClip);
  void PlayVoiceAudio(std::string_view audioName);

  void UpdateAudioVolume(float value);
  void UpdateSoundVolume(float value);
  // Further sources that follow those two volumes.
  void AddAudio(const Handle<AudioSource>& source) { bindAudios.push_back(source); }
  void AddSound(const Handle<AudioSource>& source) { bindSources.push_back(source); }

 protected:
  void Start() override;

 private:
  Handle<Node> soundObj;
  Handle<Node> audioObj;
  Handle<AudioSource> Sound;
  std::vector<Handle<AudioSource>> bindAudios;
  std::vector<Handle<AudioSource>> bindSources;
};

// Makes the AudioPlayer on its node the one that the static functions use; they throw without one.
class AudioUtil : public Component {
 public:
  // Whether one has started; the battle then leaves the sound service alone.
  static bool IsEditorAudio();
  static void PlayAudio(const Ref<AudioClip>& audioClip);
  static void PlaySound(std::string_view audioName);

 protected:
  void Start() override;
};

}  // namespace thornvale
