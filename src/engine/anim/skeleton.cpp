/*
 * Starts or queues clips by name on tracks that ClipPlayer runs, leaving the track untouched when
 * Prepare finds no clip.
 */
#include "engine/anim/skeleton.h"

#include "engine/anim/pose.h"

namespace engine {

Ref<Playback> Skeleton::SetAnimation(int track, std::string_view name, bool loop) {
  const Ref<Playback> playback = Prepare(name);
  if (!playback) return {};
  playback->loop = loop;
  SetTrack(track, playback);
  return playback;
}

Ref<Playback> Skeleton::AddAnimation(int track, std::string_view name, bool loop) {
  const Ref<Playback> playback = Prepare(name);
  if (!playback) return {};
  playback->loop = loop;
  Enqueue(track, playback);
  return playback;
}

// Inactive children and the node's own scale do not count.
float Skeleton::Height() const { return DrawnHeight(*GetNode()); }

}  // namespace engine
