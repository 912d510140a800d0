#pragma once

#include <string>

#include "core/container.h"
#include "core/event_object.h"
#include "engine/scene/component.h"
#include "services/sound/sound_service_extension.h"

namespace thornvale {

class ISoundService;

// Plays a sound from its node's place while the node is active. An AudioSource beside it, with no
// clip, holds the sound's settings.
class SoundWorldEntity : public Component {
 public:
  std::string soundPath;  // Below "Audio/".

  void Fields(auto& visit) { visit("soundPath", soundPath); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

  // None until the sound has started.
  SoundId Id() const { return _request.IsDone() ? _request.Get() : std::nullopt; }

 private:
  PlaySoundParams SetParams() const;

  Injected<ISoundService> SoundService;
  Task<SoundId> _request;
};

// Repeats its sound, with pauses, for as long as a region is locked.
class SoundUnlockWorldEntity : public SoundWorldEntity {
 public:
  int groundLockId = 0;
  float intervalTime = 0;  // Seconds between repeats; 0 plays it once.

  void Fields(auto& visit) {
    SoundWorldEntity::Fields(visit);
    visit("groundLockId", groundLockId);
    visit("intervalTime", intervalTime);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRegionUnlock(const EventObject& event);
  void OnSoundCompleted(const EventObject& event);

  int _timer = 0;
};

}  // namespace thornvale
