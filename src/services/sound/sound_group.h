#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/signal.h"
#include "services/sound/play_sound_params.h"

namespace engine {
class Asset;
}

namespace thornvale {

class DefaultSoundAgentHelper;

// One voice: it plays one request at a time, and holds that request's clip until it is over.
class SoundAgent : public RefCounted {
 public:
  // `completed` hears the serial id of each sound that ends or is stopped.
  SoundAgent(Handle<DefaultSoundAgentHelper> helper, Callback<void(int)> completed);

  // Of the last sound that it was given.
  std::optional<int> Id() const { return m_id; }
  const Handle<DefaultSoundAgentHelper>& Helper() const { return m_soundAgentHelper; }
  void SetGroupState(float volume, bool mute);

  // False, keeping nothing, when the asset is no audio clip.
  bool Play(int id, const Ref<Asset>& asset, const PlaySoundParams& params);
  // Silences the voice and gives its clip back. False when it held none.
  bool Release();

 private:
  void OnCompleted();
  void Reset();
  void Refresh();

  Handle<DefaultSoundAgentHelper> m_soundAgentHelper;
  Callback<void(int)> _completed;
  std::optional<int> m_id;
  Ref<Asset> m_soundAsset;
  float m_volumeInSoundGroup = 1;
  float _groupVolume = 1;
  bool m_muteInSoundGroup = false;
  bool _groupMute = false;
};

namespace sound {

// Voices with one volume and one mute switch. A request takes the first idle voice.
class SoundGroup : public RefCounted {
 public:
  SoundGroup(std::string name, bool mute, float volume)
      : m_name(std::move(name)), m_mute(mute), m_volume(volume) {}

  const std::string& Name() const { return m_name; }
  int Count() const { return static_cast<int>(m_soundAgents.size()); }
  const std::vector<Ref<SoundAgent>>& Agents() const { return m_soundAgents; }
  void AddSoundAgent(const Ref<SoundAgent>& agent);

  bool Mute() const { return m_mute; }
  void SetMute(bool mute);
  float Volume() const { return m_volume; }
  void SetVolume(float volume);

  // The voice that took it, or why none did.
  std::variant<Ref<SoundAgent>, PlaySoundErrorCode> PlaySound(int id, const Ref<Asset>& asset,
                                                              const PlaySoundParams& params);

 private:
  void RefreshAgents();

  std::string m_name;
  bool m_mute;
  float m_volume;
  std::vector<Ref<SoundAgent>> m_soundAgents;
};

}  // namespace sound
}  // namespace thornvale
