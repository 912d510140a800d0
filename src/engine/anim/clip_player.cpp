/*
 * Plays clips on numbered tracks and shows them through one pose. Each update moves the playbacks
 * on, and Step calls out the cues, events and pass ends that the time has crossed. ShowPose then
 * samples the channels and mixes their values into the pose. Listeners may change tracks or
 * destroy the node in the middle of this, so the code asks Plays again after calling them. Tracks
 * share a single fade, and channels are tied to nodes once, until a stream is bound anew.
 */
#include "engine/anim/clip_player.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/pose.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/timeline.h"
#include "engine/anim/tween.h"
#include "engine/assets/component_registry.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/frame.h"

namespace engine {

ClipPlayer::ClipPlayer() : _pose(std::make_unique<Pose>()) {}
ClipPlayer::~ClipPlayer() = default;

float ClipPlayer::ClipLength(std::string_view name) const {
  const Ref<Clip> clip = clips.Find(name);
  return clip ? clip->length : 0;
}

Ref<Playback> ClipPlayer::Prepare(std::string_view name) const {
  if (const Ref<Clip> clip = clips.Find(name)) return MakeRef<Playback>(clip, clip->loop);
  LogWarning(GetNode()->Path() + " has no clip named '" + std::string(name) + "'");
  return {};
}

Ref<Playback> ClipPlayer::Restart(std::string_view name) {
  const Ref<Playback> playback = Prepare(name);
  if (playback) SetTrack(0, playback);
  return playback;
}

Ref<Playback> ClipPlayer::Current(int track) const {
  const auto found = _tracks.find(track);
  return found == _tracks.end() ? nullptr : found->second;
}

void ClipPlayer::SetTrack(int track, Ref<Playback> playback, float fadeSeconds) {
  if (playback) {
    _tracks[track] = std::move(playback);
  } else {
    _tracks.erase(track);
  }
  // The fade belongs to the whole player: a change on any track without a fade also cuts short one
  // that is under way.
  _fadeSeconds = _fadeLeft = std::max(0.f, fadeSeconds);
  // The fade has to begin before ShowPose clears the pose and mixes the new clip into it.
  if (IsFading()) _pose->BeginFade();
  if (IsRunning()) ShowPose();
}

void ClipPlayer::Enqueue(int track, Ref<Playback> playback) {
  Ref<Playback> last = Current(track);
  // An ended playback that holds its last pose will not reach an end again, so anything queued
  // behind it would never start.
  if (!last || (!last->loop && last->IsComplete() && !last->_queued)) {
    return SetTrack(track, std::move(playback));
  }
  while (last->_queued) last = last->_queued;
  last->_queued = std::move(playback);
}

void ClipPlayer::DropTracks() {
  _tracks.clear();
  _fadeLeft = 0;
}

void ClipPlayer::SetTint(Color tint) {
  _tint = tint;
  ShowPose();
}

void ClipPlayer::BindStream(const std::string& stream, Handle<Node> node) {
  _streams[stream] = node;
  // The links may point at nodes of the old binding, so the next ShowPose looks them all up again.
  for (const auto& [track, playback] : _tracks) playback->_linked = false;
}

Handle<Node> ClipPlayer::BoundTo(const std::string& stream) const {
  const auto found = _streams.find(stream);
  return found == _streams.end() ? nullptr : found->second;
}

void ClipPlayer::OnEnable() {
  if (_tracks.empty() && !defaultClip.empty()) Restart(defaultClip);
}

void ClipPlayer::Update() {
  if (!_paused) Advance(unscaled ? Clock::RealDeltaTime() : Clock::DeltaTime());
}

void ClipPlayer::Advance(float seconds) {
  // A fade runs on even when no track is left.
  if (_tracks.empty() && !IsFading()) return;
  seconds = std::max(0.f, seconds * speed);
  // Once every clip has ended the nodes are left alone, for others to move.
  bool moving = IsFading();
  _fadeLeft = std::max(0.f, _fadeLeft - seconds);
  // The loop goes over a copy, because a step may set or erase tracks. Plays then skips a playback
  // that an earlier step has replaced.
  for (const auto& [track, playback] : std::map(_tracks)) {
    // This is asked before the step, so the frame in which a clip ends still shows its last pose.
    moving |= playback->loop || !playback->IsComplete() || !playback->_stepped;
    if (Plays(track, playback)) Step(track, playback, seconds * std::max(0.f, playback->speed));
  }
  if (moving && !IsDestroyed()) ShowPose();
}

bool ClipPlayer::Plays(int track, const Ref<Playback>& playback) const {
  return !IsDestroyed() && Current(track) == playback;
}

// Any listener may play something else or destroy the node, which ends this step.
void ClipPlayer::Step(int track, const Ref<Playback>& playback, double seconds) {
  constexpr double kJustBefore = 1e-6;
  const double length = playback->clip->length;
  // A span leaves out its start and includes its end. The first step therefore begins a hair
  // early, or an event at time 0 would be missed. It also lets a playback that starts exactly at
  // its end complete once.
  const double from = playback->time - (std::exchange(playback->_stepped, true) ? 0 : kJustBefore);
  playback->time += seconds;
  const double to = playback->time;
  if (!playback->loop && from >= length) return;

  // The first `from` can lie just below 0, which without the lower bound would count as a pass
  // before the first.
  double passStart = playback->loop ? std::floor(std::max(0.0, from) / length) * length : 0;
  double after = from - passStart;
  // A looping 2 second clip that goes from 1.5 to 4.5 ends two passes: it announces what is left
  // of the first, all of the second, and the third up to 0.5.
  while (Announce(track, playback, after, to - passStart) && to - passStart >= length) {
    // Listeners find the nodes in the pose of the pass's end.
    ShowPose();
    playback->onComplete.Invoke();
    if (!IsDestroyed()) onComplete.Invoke(*playback);
    if (!Plays(track, playback)) return;
    // The queue comes before the loop check, so a looping clip gives way at the end of its current
    // pass.
    if (playback->_queued) return SetTrack(track, playback->_queued);
    if (!playback->loop) return OnEnded(*playback->clip);
    passStart += length;
    after = -kJustBefore;
  }
}

// Runs the cues and events in that span of a pass; says whether the playback is still on.
bool ClipPlayer::Announce(int track, const Ref<Playback>& playback, double after, double until) {
  const Clip& clip = *playback->clip;
  const auto due = [&](float time) {
    // Plays is asked for each cue and event, so the rest are dropped once a listener has changed
    // the track.
    return time > after && time <= until && Plays(track, playback);
  };
  for (const ClipCue& cue : clip.cues) {
    if (due(cue.time)) PlayCue(clip, cue);
  }
  for (size_t i = 0; i < clip.events.size(); ++i) {
    if (!due(clip.events[i].time)) continue;
    const ClipEvent event = clip.events[i];
    const auto handlers = GetNode()->GetAll<ClipEventHandler>();
    Guarded("a clip's event", [&] {
      onEvent.Invoke(event);
      for (const auto& handler : handlers) {
        // The list was made before any listener ran, and one of them may have destroyed a handler
        // since.
        if (handler) handler->OnClipEvent(event);
      }
    });
  }
  return Plays(track, playback);
}

void ClipPlayer::PlayCue(const Clip& clip, const ClipCue& cue) {
  const Handle<Node> node = Locate(clip, cue.stream, cue.node);
  if (!node) return;
  for (const auto& player : node->GetAllInChildren<ClipPlayer>(Include::Inactive)) {
    // Only the first other player that has the clip starts it, even if its node is inactive.
    if (player != this && player->HasClip(cue.clip)) {
      player->Restart(cue.clip);
      return;
    }
  }
}

Handle<Node> ClipPlayer::Locate(const Clip& clip, const std::string& stream,
                                const std::string& path) const {
  const Handle<Node> root = stream.empty() ? GetNode() : BoundTo(stream);
  if (!root || path.empty()) return root;
  Handle<Node> node = root->Find(path);
  if (!node) node = root->FindDeep(path);
  // A missing node is an error only for a clip made for this very tree. Shared clips and streams
  // may lack one, and the channel or cue is then passed over.
  if (!node && !clip.shared && stream.empty()) {
    LogError("The clip '" + clip.name + "' of " + root->Path() + " finds no node " + path);
  }
  return node;
}

void ClipPlayer::Link(Playback& playback) {
  playback._linked = true;
  playback._links.clear();
  const Clip& clip = *playback.clip;
  for (size_t index = 0; index < clip.channels.size(); ++index) {
    const ClipChannel& channel = clip.channels[index];
    const Handle<Node> node = Locate(clip, channel.stream, channel.node);
    if (!node) continue;
    // Shares of the height become distances here, once per link: 0.5 on a node 80 high later adds
    // 40.
    const float scale = channel.byHeight ? _pose->RestingHeight(node) : 1;
    for (const size_t slot : _pose->SlotsOf(node, channel.trait)) {
      playback._links.push_back({index, slot, scale});
    }
  }
}

void ClipPlayer::ShowPose() {
  _pose->Clear();
  for (const auto& [track, playback] : _tracks) {
    if (!playback->_linked) Link(*playback);
    const Clip& clip = *playback->clip;
    // A looping playback's time keeps growing, so 4.5 in a 2 second clip is shown as 0.5. Without
    // a loop, Sample holds the last key beyond the end.
    const double time = playback->loop ? std::fmod(playback->time, clip.length) : playback->time;
    for (const Playback::Link& link : playback->_links) {
      const ClipChannel& channel = clip.channels.at(link.channel);
      const float value = channel.Sample(static_cast<float>(time));
      if (channel.trait == Trait::Frame) {
        // Frame values are indices and cannot be mixed, so the sprite is set outright.
        _pose->SetFrame(link.slot, channel.frames.at(static_cast<size_t>(value)));
      } else {
        _pose->Mix(link.slot, value * link.scale);
      }
    }
  }
  if (_tint != kWhite) _pose->Tint(GetNode(), _tint);
  // With 0.1 of a 0.4 second fade left, the new pose has a share of 0.75. The division happens
  // only during a fade, when `_fadeSeconds` is above 0.
  _pose->Show(IsFading() ? 1 - _fadeLeft / _fadeSeconds : 1);
}

void InstallAnimation() {
  RegisterComponent<Animator>("Animator");
  RegisterComponent<Skeleton>("Skeleton");
  RegisterComponent<Timeline>("Timeline");
  AddFrameHook(FramePhase::Animate, &UpdateTweens);
}

}  // namespace engine
