#pragma once

#include <map>
#include <string>

#include "core/prelude.h"
#include "engine/assets/texture.h"
#include "engine/scene/component.h"

namespace thornvale {

// Draws render layer 9 in perspective into a texture that images of the interface show, while
// anything uses it. Each is known by the name of its node.
class PerspectiveCamera : public Component {
 public:
  static constexpr int kLayer = 9;
  static constexpr float kFieldOfView = 60;
  static constexpr float kNearClipPlane = 0.2f;
  static constexpr float kFarClipPlane = 1000;
  static constexpr Vec3 kPlace{1.87f, 0.85f, 1.66f};

  void Fields(auto& visit) { visit("wh", wh); }

  // The latest of each name.
  static const std::map<std::string, Handle<PerspectiveCamera>>& dressObjects();

  const Ref<Texture>& texture() const { return _texture; }
  // One more user switches it on; when the last has gone it is off.
  void addAUse();
  void clearAUse();

  Vec2 wh{300, 300};  // Pixels of the texture.
  int countUse = 0;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<Texture> _texture;
};

}  // namespace thornvale
