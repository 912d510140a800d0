#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// Sound ready for the device: 16-bit stereo frames, left channel first.
using Samples = std::vector<int16_t>;
inline constexpr int kSampleRate = 44100;

// The sound device. Until it is opened, as in tests, nothing is heard and all else works alike.
class Speakers {
 public:
  // Says whether there is a device. It stays open until the run ends.
  static bool Open();
  static bool IsOpen();
};

// One sound on the device, silenced when this is destroyed. Needs open speakers.
class SpeakerChannel {
 public:
  SpeakerChannel(std::shared_ptr<const Samples> samples, bool loop, float left, float right);
  ~SpeakerChannel();

  // From 0 to 1.
  void SetLevels(float left, float right);

 private:
  struct Playback;
  std::unique_ptr<Playback> _playback;
};

}  // namespace engine
