/*
 * Parses a WAV file twice: Read does it for the length alone and lets the data go, and GetSamples
 * does it again on first use, converts the sound to 16-bit stereo at kSampleRate and keeps the
 * result. Wave owns the buffer that SDL loads the sound into.
 */
#include "engine/audio/audio_clip.h"

#include <SDL.h>

#include "engine/assets/content.h"

namespace engine {
namespace {

struct Wave {
  Wave(const std::string& file, const std::string& bytes) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!SDL_LoadWAV_RW(stream, /*freesrc=*/1, &format, &data, &size)) {
      throw ContentError(file + ": " + SDL_GetError());
    }
  }
  Wave(const Wave&) = delete;
  ~Wave() { SDL_FreeWAV(data); }

  float Seconds() const {
    // One sample for each channel: 16-bit stereo takes 16 / 8 * 2 = 4 bytes, so 176400 bytes at
    // 44100 Hz last one second.
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(format.format) / 8 * format.channels;
    return static_cast<float>(size) / static_cast<float>(bytesPerFrame * format.freq);
  }

  SDL_AudioSpec format{};
  Uint8* data = nullptr;
  Uint32 size = 0;
};

Samples Convert(const Wave& wave) {
  const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
      SDL_NewAudioStream(wave.format.format, wave.format.channels, wave.format.freq, AUDIO_S16SYS,
                         2, kSampleRate),
      &SDL_FreeAudioStream);
  if (!stream) throw ContentError(SDL_GetError());
  SDL_AudioStreamPut(stream.get(), wave.data, static_cast<int>(wave.size));
  // Makes the stream convert what it still buffers, or the end of the sound could be missing from
  // the count below.
  SDL_AudioStreamFlush(stream.get());
  const int bytes = SDL_AudioStreamAvailable(stream.get());
  Samples samples(bytes / sizeof(int16_t));
  if (bytes > 0) SDL_AudioStreamGet(stream.get(), samples.data(), bytes);
  return samples;
}

}  // namespace

Ref<AudioClip> AudioClip::Read(const std::string& path) {
  const std::string file = path + ".wav";
  const std::optional<std::string> bytes = Content::Read(file);
  if (!bytes) return nullptr;
  const auto clip = MakeRef<AudioClip>();
  clip->_file = file;
  clip->_length = Wave(file, *bytes).Seconds();
  return clip;
}

const std::shared_ptr<const Samples>& AudioClip::GetSamples() {
  if (!_samples) {
    _samples = std::make_shared<Samples>(Convert(Wave(_file, Content::Read(_file).value_or(""))));
  }
  return _samples;
}

}  // namespace engine
