/*
 * Derives a source's state from the real clock: PlayFrom notes a position and the moment, and
 * Progress, Time and IsPlaying work out the rest, so a clip ends without any event. The speaker
 * channel only follows: it is made in PlayFrom when the speakers are open, gets new levels in
 * LateUpdate, and is dropped by Stop and Pause. Enabled listeners stand in a list whose last one
 * is current.
 */
#include "engine/audio/audio_source.h"

#include "engine/assets/component_registry.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

// Keeps Arrange, which steps by the pitch, moving forward; at 0 its loop would never end.
constexpr float kLowestPitch = 0.1f;

RunLocal<std::vector<Handle<AudioListener>>> listeners;

// The device plays whole buffers at one speed, so a start time or a pitch needs one of its own. A
// loop is turned round, to begin at the start time.
std::shared_ptr<const Samples> Arrange(const std::shared_ptr<const Samples>& whole, float time,
                                       float pitch, bool loop) {
  if (time == 0 && pitch == 1) return whole;
  const size_t frames = whole->size() / 2;
  const double first = static_cast<double>(time) * kSampleRate;
  // Starting at frame 4 of 10 at pitch 1, a loop runs from 4 to 13, wrapped below to 4 to 9 and
  // then 0 to 3; a single play ends with 9.
  const double end = static_cast<double>(frames) + (loop ? first : 0);
  auto arranged = std::make_shared<Samples>();
  for (double at = first; at < end && frames > 0; at += pitch) {
    const size_t frame = static_cast<size_t>(at) % frames;
    arranged->insert(arranged->end(), {whole->at(2 * frame), whole->at(2 * frame + 1)});
  }
  return arranged;
}

}  // namespace

Handle<AudioListener> AudioListener::Current() {
  return listeners->empty() ? nullptr : listeners->back();
}

void AudioListener::OnEnable() { listeners->emplace_back(this); }

void AudioListener::OnDisable() { std::erase(*listeners, Handle<AudioListener>(this)); }

void AudioSource::Play() {
  Stop();
  if (clip && IsRunning()) PlayFrom(Clamp(startTime, 0, clip->Length()));
}

void AudioSource::Stop() {
  _state = State::Stopped;
  _from = 0;
  _channel.reset();
}

void AudioSource::Pause() {
  if (!IsPlaying()) return;
  // Must come before the state changes: for a paused source Time returns the old _from.
  _from = Time();
  _state = State::Paused;
  _channel.reset();
}

void AudioSource::UnPause() {
  if (IsPaused() && clip) PlayFrom(_from);
}

bool AudioSource::IsPlaying() const {
  return _state == State::Playing && clip && (loop || Progress() < clip->Length());
}

float AudioSource::Time() const {
  if (IsPaused()) return _from;
  if (!IsPlaying() || clip->Length() <= 0) return 0;
  return static_cast<float>(std::fmod(Progress(), clip->Length()));
}

Vec2 AudioSource::Levels() const {
  float level = mute ? 0 : Clamp01(volume) * mixerLevel;
  float pan = panStereo;
  const Handle<AudioListener> listener = AudioListener::Current();
  if (spatialBlend > 0 && listener && maxDistance > 0) {
    const Vec2 offset(GetNode()->Position() - listener->GetNode()->Position());
    level *= 1 - Clamp01(spatialBlend) * InverseLerp(minDistance, maxDistance, glm::length(offset));
    pan = Lerp(pan, offset.x / maxDistance, spatialBlend);
  }
  // A pan of 0 leaves both sides at the full level; 0.5 halves the left and keeps the right.
  return {level * Clamp01(1 - pan), level * Clamp01(1 + pan)};
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::LateUpdate() {
  if (!_channel || !IsPlaying()) return;
  const Vec2 levels = Levels();
  _channel->SetLevels(levels.x, levels.y);
}

void AudioSource::PlayFrom(float time) {
  pitch = std::max(pitch, kLowestPitch);
  _state = State::Playing;
  _from = time;
  _since = Clock::RealTime();
  // State and clock are already set, so IsPlaying and Time work without a device.
  if (!Speakers::IsOpen()) return;
  const Vec2 levels = Levels();
  _channel = std::make_unique<SpeakerChannel>(Arrange(clip->GetSamples(), time, pitch, loop), loop,
                                              levels.x, levels.y);
}

// Counts in seconds of the clip: from 2, after 4 real seconds at pitch 1.5, it gives 8, which Time
// wraps to 3 in a looped clip of 5.
double AudioSource::Progress() const { return _from + (Clock::RealTime() - _since) * pitch; }

void InstallAudio() {
  RegisterComponent<AudioListener>("AudioListener");
  RegisterComponent<AudioSource>("AudioSource");
}

}  // namespace engine
