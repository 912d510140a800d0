#pragma once

#include <string>

#include "core/payload.h"
#include "core/prelude.h"

namespace thornvale {

class SoundAgent;

struct PlaySoundParams {
  float Time = 0;  // Where in the clip to start, in seconds.
  bool MuteInSoundGroup = false;
  bool Loop = false;
  float VolumeInSoundGroup = 1;
  float FadeInSeconds = 0;
  float FadeOutSeconds = 0;
  float Pitch = 1;
  float PanStereo = 0;
  float SpatialBlend = 0;  // From 0, flat, to 1, heard from where the voice is.
  float MaxDistance = 1000;
  float MinDistance = 0;
  float Interval = 0;  // Added to the fade-in.
};

// As the user data of a request, this moves the voice to a place in the world.
struct PlaySoundInfo {
  Vec3 WordPos{0};
};

enum class PlaySoundErrorCode {
  SoundGroupNotExist,
  SoundGroupHasNoAgent,
  LoadAssetFailure,
  IgnoredDueToLowPriority,
  SetSoundAssetFailure,
};

// The data of the event SoundPlayed.
struct PlaySoundSuccessEventArgs {
  int SerialId = 0;
  std::string SoundAssetName;
  Ref<thornvale::SoundAgent> SoundAgent;
  Payload UserData;
};

// The data of the event SoundFailure.
struct PlaySoundFailureEventArgs {
  int SerialId = 0;
  std::string SoundAssetName;
  std::string SoundGroupName;
  thornvale::PlaySoundParams PlaySoundParams;
  PlaySoundErrorCode ErrorCode{};
  std::string ErrorMessage;
  Payload UserData;
};

// The data of the event SoundCompleted.
struct PlaySoundCompletedEventArgs {
  int SerialID = 0;
};

}  // namespace thornvale
