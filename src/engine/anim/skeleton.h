#pragma once

#include "engine/anim/clip_player.h"

namespace engine {

// A figure whose bones are the nodes below it, in the world or on a canvas. Clips on different
// tracks play together, and the caller says whether they loop.
class Skeleton : public ClipPlayer {
 public:
  static constexpr float kFramesPerSecond = 30;

  // These give none, and change nothing, when there is no such clip.
  Ref<Playback> SetAnimation(int track, std::string_view name, bool loop);
  // After the current pass of what is on the track.
  Ref<Playback> AddAnimation(int track, std::string_view name, bool loop);
  void SetEmptyAnimation(int track, float fadeSeconds = 0) { SetTrack(track, {}, fadeSeconds); }
  // The bones stay as they are until the next clip or SetToSetupPose.
  void ClearTracks() { DropTracks(); }
  void SetToSetupPose() { ShowPose(); }
  // Of track 0; empty when it has none.
  std::string AnimationName() const { return Current() ? Current()->clip->name : ""; }

  Color GetColor() const { return Tint(); }
  void SetColor(Color color) { SetTint(color); }
  Handle<Node> FindBone(std::string_view name) const { return GetNode()->FindDeep(name); }
  // Of what it draws, in its node's own units.
  float Height() const;
};

}  // namespace engine
