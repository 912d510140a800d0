#pragma once

#include <optional>
#include <string>

#include "services/sound/play_sound_params.h"

// Sounds by key, a row of AssetsUtil_Sound; a key without a row is played as a path. None of these
// needs to be awaited; awaiting gives the serial id, for ISoundService::StopSound.
namespace thornvale {

// None when nothing was requested.
using SoundId = std::optional<int>;

Task<SoundId> PlayUISound(std::string key, Payload userData = {});
Task<SoundId> PlayLoopUISound(std::string key, Payload userData = {});
void PlayNormalUIBtnSound();

// An effect in the world, by key.
Task<SoundId> PlaySound(std::string key, Payload userData = {});
// An effect heard from a place, by path.
Task<SoundId> PlaySound(std::string soundPath, Vec3 worldPos);
Task<SoundId> PlaySound(std::string soundPath, PlaySoundParams playSoundParams, Vec3 worldPos);

// Replaces the music, from its beginning even if it is the same. A key without a row does nothing.
Task<SoundId> PlayBgm(std::string key, Payload userData = {});
void StopBgm(float fadeOutSeconds = 0);
// Whether the music has been stopped, or never started.
bool IsBgmStopped();
// The key of the last music started, also after it has been stopped.
std::string BgmKey();

// Path prefixes of the sounds of currency landing on the HUD; a digit follows.
struct AudioName {
  static constexpr char DropVi[] = "DropCurrency/Vi/";
  static constexpr char DropEx[] = "DropCurrency/Ex/";
};

}  // namespace thornvale
