/*
 * Declares the service that joins the saved settings, the scene's listener and the sound manager
 * behind ISoundService. The manager, the mixer and the nodes are created in SetUp rather than on
 * construction, so the members are empty until then.
 */
#pragma once

#include "core/system_service.h"
#include "services/sound/sound_service.h"

namespace engine {
class AudioListener;
class AudioMixer;
class Node;
}  // namespace engine

namespace thornvale {

class IStorageService;
class SoundManager;

class SoundServiceImpl final : public SystemService, public ISoundService {
 public:
  static constexpr char SOUND_MIXER_ASSET_PATH[] = "Setting/Sound/AudioMixer";
  // PlaySound puts this and a slash before each asset name, so callers pass names without it.
  static constexpr char SOUND_ROOT_DIR[] = "Audio";

  void SetUp() override;
  void ShutDown() override;

  Task<int> PlaySound(std::string assetName, SoundGroup gGroup, PlaySoundParams params,
                      Payload userData) override;
  bool StopSound(int id, float fadeOutSeconds) override;
  void StopAllSounds(float fadeOutSeconds) override;
  void PauseSound(int id, float fadeOutSeconds) override;
  void ResumeSound(int id, float fadeInSeconds) override;

  void SetVolume(SoundGroup gGroup, float volume) override;
  void SetVolume(float volume) override;
  float GetVolume(SoundGroup gGroup) const override;
  void Mute(SoundGroup gGroup, bool mute) override;
  void Mute(bool mute) override;
  bool IsMute(SoundGroup gGroup) const override;
  bool IsMute() const override;

  Ref<sound::SoundGroup> GetSoundGroup(SoundGroup gGroup) const override;
  std::vector<Ref<sound::SoundGroup>> GetAllSoundGroups() const override;

 private:
  // Needs m_manager and m_root. False when the name is taken.
  bool AddGroup(const std::string& name, int voiceCount);
  void AddSoundAgentHelper(const Handle<Node>& group, int index);
  // Steps back while a scene brings a listener of its own.
  void RefreshAudioListener();
  void OnPlayed(const PlaySoundSuccessEventArgs& played);

  Injected<IStorageService> StorageService;
  Ref<SoundManager> m_manager;  // None after the shut-down.
  // May be none; the voices then keep their own level.
  Ref<AudioMixer> m_mixer;
  // Parent of a node for each group, which in turn holds the nodes of its voices.
  Handle<Node> m_root;
  Handle<AudioListener> m_listener;
};

}  // namespace thornvale
