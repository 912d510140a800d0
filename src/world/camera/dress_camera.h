#pragma once

#include "core/prelude.h"
#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace thornvale {

// A camera of its own for render layer 9, drawing into a texture that images of the interface show
// while anything uses it. Each kind keeps its cameras by the names of their nodes, the latest of
// each name; a kind sets its lens in Configure.
class DressCamera : public Component {
 public:
  static constexpr int kLayer = 9;

  void Fields(auto& visit) { visit("wh", wh); }

  const Ref<Texture>& texture() const { return _texture; }
  // One more user switches it on; when the last has gone it is off.
  void addAUse();
  void clearAUse();
  static void SetTargetTexture(Camera& camera, Ref<Texture> texture);

  Vec2 wh{300, 300};  // Pixels of the texture.
  int countUse = 0;

 protected:
  // Enters the camera under its node's name among those of its kind, and takes it out again.
  virtual void Enroll() = 0;
  virtual void Leave() = 0;
  virtual void Configure(Camera& camera) = 0;
  virtual Vec3 Place() const = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<Texture> _texture;
};

}  // namespace thornvale
