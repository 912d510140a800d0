/*
 * Plays the first clip on track 0 and derives its state from that track's playback and the pause
 * flag. A playback that has ended stays on the track, which is how finished differs from stopped.
 */
#include "engine/anim/timeline.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Timeline::Play() {
  // Cleared first, because IsPlaying is false while paused and the clip would restart instead of
  // going on.
  _paused = false;
  if (!IsPlaying() && !clips.All().empty()) Restart(clips.All().front()->name);
}

void Timeline::Stop() {
  // Asked before the track is emptied, since the answer depends on its playback.
  const bool wasPlaying = IsPlaying();
  SetTrack(0, nullptr);
  if (wasPlaying) onStopped.Invoke();
}

bool Timeline::IsPlaying() const {
  const Ref<Playback> playback = Current();
  return !_paused && playback && (playback->loop || !playback->IsComplete());
}

bool Timeline::IsFinished() const {
  const Ref<Playback> playback = Current();
  return playback && !playback->loop && playback->IsComplete();
}

double Timeline::Duration() const { return clips.All().empty() ? 0 : clips.All().front()->length; }

double Timeline::Time() const {
  const Ref<Playback> playback = Current();
  if (!playback) return 0;
  const double length = playback->clip->length;
  // At 5 seconds, a clip of 2 gives 1 when looping and 2 when not.
  return playback->loop ? std::fmod(playback->time, length) : std::min(playback->time, length);
}

void Timeline::SetTime(double seconds) {
  if (clips.All().empty()) return;
  // A playing timeline plays on from the new time; otherwise it holds the moment shown.
  _paused = !IsPlaying();
  const Ref<Playback> playback = Prepare(clips.All().front()->name);
  playback->time = std::max(0.0, seconds);
  SetTrack(0, playback);
}

std::vector<std::string> Timeline::Streams() const {
  std::vector<std::string> names;
  const auto note = [&](const std::string& name) {
    if (!name.empty() && std::ranges::count(names, name) == 0) names.push_back(name);
  };
  for (const Ref<Clip>& clip : clips.All()) {
    for (const ClipChannel& channel : clip->channels) note(channel.stream);
    for (const ClipCue& cue : clip->cues) note(cue.stream);
  }
  return names;
}

void Timeline::OnEnable() {
  ClipPlayer::OnEnable();
  if (playOnEnable) Play();
}

}  // namespace engine
