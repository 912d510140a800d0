#pragma once

#include "engine/anim/clip_player.h"

namespace engine {

// Plays its first clip as a scene whose actors may be chosen at run time: tracks and cues that name
// a stream act on the node bound to it. It holds its last pose when it ends.
class Timeline : public ClipPlayer {
 public:
  bool playOnEnable = false;
  // When it reaches its end or is stopped.
  Signal<> onStopped;

  void Fields(auto& visit) {
    ClipPlayer::Fields(visit);
    visit("playOnEnable", playOnEnable);
  }

  // Goes on from its time, or from the start once it has ended.
  void Play();
  void Pause() { _paused = true; }
  // Back to time 0 and to the pose that the nodes have without it.
  void Stop();
  bool IsPlaying() const;
  // Played through to its end and holding its last pose there; a looping one never is.
  bool IsFinished() const;
  double Duration() const;
  double Time() const;
  // Shows that moment, skipping the events between.
  void SetTime(double seconds);

  // The names in the order of their first use.
  std::vector<std::string> Streams() const;
  void Bind(const std::string& stream, Handle<Node> node) { BindStream(stream, node); }
  using ClipPlayer::BoundTo;

 protected:
  void OnEnded(const Clip&) override { onStopped.Invoke(); }
  void OnEnable() override;
};

}  // namespace engine
