#include "engine/audio/speakers.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

constexpr int kChannelCount = 96;
constexpr int kBufferFrames = 1024;

// Shared with the channels, so that it closes after the last of them.
struct OpenDevice {
  ~OpenDevice() {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::array<bool, kChannelCount> taken{};
};

RunLocal<std::shared_ptr<OpenDevice>> device;

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card the ALSA library that SDL loads prints each failure of the
// open to the terminal; the one line of Open says it instead. The library stays loaded, as SDL
// loads the same one.
void QuietenAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_GLOBAL);
  if (!alsa) return;
  const auto setHandler =
      reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (setHandler) setHandler(&IgnoreAlsaError);
}

Uint8 ToByte(float level) { return static_cast<Uint8>(RoundToInt(Clamp01(level) * 255)); }

}  // namespace

bool Speakers::Open() {
  if (IsOpen()) return true;
  QuietenAlsa();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0) {
      Mix_AllocateChannels(kChannelCount);
      *device = std::make_shared<OpenDevice>();
      return true;
    }
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  LogInfo(std::string("No sound device, playing in silence: ") + SDL_GetError());
  return false;
}

bool Speakers::IsOpen() { return *device != nullptr; }

struct SpeakerChannel::Playback {
  std::shared_ptr<OpenDevice> device;
  std::shared_ptr<const Samples> samples;
  Mix_Chunk chunk;
  int channel;
};

SpeakerChannel::SpeakerChannel(std::shared_ptr<const Samples> samples, bool loop, float left,
                               float right) {
  if (!Speakers::IsOpen() || samples->empty()) return;
  auto& taken = (*device)->taken;
  const auto free = std::ranges::find(taken, false);
  if (free == taken.end()) return;
  *free = true;

  // The mixer only reads the buffer.
  const Mix_Chunk chunk{.abuf = reinterpret_cast<Uint8*>(const_cast<int16_t*>(samples->data())),
                        .alen = static_cast<Uint32>(samples->size() * sizeof(int16_t)),
                        .volume = MIX_MAX_VOLUME};
  const int channel = static_cast<int>(free - taken.begin());
  _playback.reset(new Playback{*device, std::move(samples), chunk, channel});
  SetLevels(left, right);
  Mix_PlayChannel(channel, &_playback->chunk, loop ? -1 : 0);
}

SpeakerChannel::~SpeakerChannel() {
  if (!_playback) return;
  Mix_HaltChannel(_playback->channel);
  _playback->device->taken.at(_playback->channel) = false;
}

void SpeakerChannel::SetLevels(float left, float right) {
  if (_playback) Mix_SetPanning(_playback->channel, ToByte(left), ToByte(right));
}

}  // namespace engine
