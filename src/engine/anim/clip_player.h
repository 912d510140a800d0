#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {

class Pose;

// One playing of a clip.
class Playback : public RefCounted {
 public:
  Playback(Ref<Clip> played, bool looped) : clip(std::move(played)), loop(looped) {}

  const Ref<Clip> clip;
  bool loop;
  float speed = 1;
  double time = 0;  // Goes on growing past the end.
  // At the end of each pass; never once it has been replaced.
  Signal<> onComplete;

  float NormalizedTime() const { return static_cast<float>(time / clip->length); }
  bool IsComplete() const { return time >= clip->length; }

 private:
  friend class ClipPlayer;

  // A channel of the clip and the value of the pose that it drives.
  struct Link {
    size_t channel;
    size_t slot;
    float scale;
  };

  std::vector<Link> _links;
  Ref<Playback> _queued;
  bool _linked = false;
  bool _stepped = false;
};

// A component beside a clip player that hears its clips' events.
class ClipEventHandler {
 public:
  virtual ~ClipEventHandler() = default;
  virtual void OnClipEvent(const ClipEvent& event) = 0;
};

// Plays clips on the nodes at and below its own: what Animator, Skeleton and Timeline share.
class ClipPlayer : public Component {
 public:
  ClipPlayer();
  ~ClipPlayer() override;

  ClipSet clips;
  std::string defaultClip;  // Played on being enabled, if nothing else is.
  float speed = 1;
  bool unscaled = false;
  Signal<const ClipEvent&> onEvent;
  // At the end of each pass of any clip.
  Signal<Playback&> onComplete;

  void Fields(auto& visit) {
    visit("clips", clips);
    visit("play", defaultClip);
    visit("speed", speed);
    visit("unscaled", unscaled);
  }

  bool HasClip(std::string_view name) const { return static_cast<bool>(clips.Find(name)); }
  // 0 when there is no such clip.
  float ClipLength(std::string_view name) const;
  // From its start, looping if the clip says so. An unknown name gives none and a warning.
  Ref<Playback> Restart(std::string_view name);
  // What plays on the track, or has ended there and holds its last pose.
  Ref<Playback> Current(int track = 0) const;
  // Moves time on by hand, at the player's speed.
  void Advance(float seconds);

 protected:
  Ref<Playback> Prepare(std::string_view name) const;
  // No playback empties the track. The pose blends over `fadeSeconds`.
  void SetTrack(int track, Ref<Playback> playback, float fadeSeconds = 0);
  void Enqueue(int track, Ref<Playback> playback);
  // Leaves the pose as it is, until ShowPose.
  void DropTracks();
  void ShowPose();
  bool IsFading() const { return _fadeLeft > 0; }
  // Multiplies the colour of everything drawn at and below the node.
  void SetTint(Color tint);
  Color Tint() const { return _tint; }
  void BindStream(const std::string& stream, Handle<Node> node);
  Handle<Node> BoundTo(const std::string& stream) const;
  // After a clip that does not loop has ended with nothing queued.
  virtual void OnEnded(const Clip&) {}
  void OnEnable() override;

  bool _paused = false;

 private:
  void Update() override;
  void Step(int track, const Ref<Playback>& playback, double seconds);
  bool Announce(int track, const Ref<Playback>& playback, double after, double until);
  bool Plays(int track, const Ref<Playback>& playback) const;
  void PlayCue(const Clip& clip, const ClipCue& cue);
  void Link(Playback& playback);
  Handle<Node> Locate(const Clip& clip, const std::string& stream, const std::string& path) const;

  std::map<int, Ref<Playback>> _tracks;
  std::map<std::string, Handle<Node>> _streams;
  std::unique_ptr<Pose> _pose;
  Color _tint;
  float _fadeSeconds = 0;
  float _fadeLeft = 0;
};

// Joins tweens to the frame loop and registers the clip players.
void InstallAnimation();

}  // namespace engine
