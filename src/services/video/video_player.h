#pragma once

#include <cstdint>
#include <string>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace engine {
class Camera;
class Texture;
class Timeline;
}  // namespace engine

namespace thornvale {

// Plays a video into a texture. A video is a template with a Timeline on its root and a Camera
// inside: it is acted out far from any map, and filmed there.
class VideoPlayer : public Component {
 public:
  static constexpr double kFrameRate = 30;

  bool isLooping = false;
  // Called at the end, which a looping video reaches again and again.
  Callback<> reachedAction;

  // Takes the place of the video before it. Says whether there is one at that path.
  bool Open(const std::string& path, const Ref<Texture>& target);
  // For a player that has none yet: a video that the caller has loaded.
  void Stage(const Handle<Node>& video, const Ref<Texture>& target);
  void Close();

  // Without an open video these do nothing and answer 0.
  void Play();
  void Pause();
  bool IsPlaying() const;
  double Time() const;
  void SetTime(double seconds);
  double Length() const;
  int64_t FrameCount() const { return TruncateToLong(Length() * kFrameRate); }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Close(); }

 private:
  void OnReachedEnd();

  Handle<Node> _original;
  Handle<Node> _stage;
  Handle<Timeline> _timeline;
  Handle<Camera> _camera;
};

}  // namespace thornvale
