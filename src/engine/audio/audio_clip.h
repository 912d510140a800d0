#pragma once

#include <memory>
#include <string>

#include "engine/assets/asset.h"
#include "engine/audio/speakers.h"

namespace engine {

// The sound in the file "<path>.wav".
class AudioClip : public Asset {
 public:
  // Throws ContentError for a file that is no sound.
  static Ref<AudioClip> Read(const std::string& path);

  // In seconds.
  float Length() const { return _length; }
  // Decoded when first asked for, so a silent run decodes nothing.
  const std::shared_ptr<const Samples>& GetSamples();

 private:
  std::string _file;
  float _length = 0;
  std::shared_ptr<const Samples> _samples;
};

}  // namespace engine
