#pragma once

#include <string>
#include <vector>

#include "engine/base/named_enum.h"
#include "services/sound/play_sound_params.h"

namespace thornvale {

namespace sound {
class SoundGroup;
}

ENGINE_ENUM(SoundGroup, Bgm, Sound, UISound);

// Plays sounds by path and keeps the player's volume and mute choices. Features mostly play by key,
// through sound_service_extension.h.
class ISoundService {
 public:
  virtual ~ISoundService() = default;

  // Plays "Audio/<assetName>". Gives the request's serial id once it has started or been refused;
  // which of the two is told by the events SoundPlayed and SoundFailure.
  virtual Task<int> PlaySound(std::string assetName, SoundGroup gGroup, PlaySoundParams params = {},
                              Payload userData = {}) = 0;
  virtual bool StopSound(int id, float fadeOutSeconds = 0) = 0;
  virtual void StopAllSounds(float fadeOutSeconds = 0) = 0;
  virtual void PauseSound(int id, float fadeOutSeconds = 0) = 0;
  virtual void ResumeSound(int id, float fadeInSeconds = 0) = 0;

  // These are saved on the device. Every group is at volume 0 until the launch sets it.
  virtual void SetVolume(SoundGroup gGroup, float volume) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float GetVolume(SoundGroup gGroup) const = 0;
  virtual void Mute(SoundGroup gGroup, bool mute) = 0;
  virtual void Mute(bool mute) = 0;
  virtual bool IsMute(SoundGroup gGroup) const = 0;
  // Whether every group is.
  virtual bool IsMute() const = 0;

  virtual Ref<sound::SoundGroup> GetSoundGroup(SoundGroup gGroup) const = 0;
  virtual std::vector<Ref<sound::SoundGroup>> GetAllSoundGroups() const = 0;
};

}  // namespace thornvale
