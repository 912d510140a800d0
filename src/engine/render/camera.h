#pragma once

#include <vector>

#include "engine/assets/texture.h"
#include "engine/scene/layers.h"
#include "engine/scene/node.h"

namespace engine {

// A view centred on its node, looking along z, or tipped down by `pitch` degrees toward -y.
// Cameras draw in the order of `depth`, each over the last; the first one's background fills the
// screen. An orthographic camera shows everything at one scale; a perspective one shows each
// renderer the smaller the farther its node is in front of it, and nothing nearer than
// `nearClipPlane` or farther than `farClipPlane`. A tipped camera draws each renderer flat, facing
// it, where its node's point falls: figures stand up on a ground that recedes.
class Camera : public Component {
 public:
  float orthographicSize = 5;  // Half the height of the view, in world units.
  bool orthographic = true;
  float fieldOfView = 60;  // Degrees from the bottom of the view to its top.
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  float pitch = 0;
  float depth = 0;
  Color background{0, 0, 0, 1};
  LayerBits cullingMask = kAllLayers;
  bool isMain = false;
  // When set, it draws into this each frame, and not on the screen.
  Ref<Texture> target;

  void Fields(auto& visit) {
    visit("orthographicSize", orthographicSize);
    visit("orthographic", orthographic);
    visit("fieldOfView", fieldOfView);
    visit("nearClipPlane", nearClipPlane);
    visit("farClipPlane", farClipPlane);
    visit("pitch", pitch);
    visit("depth", depth);
    visit("background", background);
    visit("main", isMain);
    visit("cullingMask", cullingMask);
    visit("only", _only);
    visit("except", _except);
  }

  // The running camera marked as main, if any.
  static Handle<Camera> Main();
  // The running cameras, lowest depth first.
  static std::vector<Handle<Camera>> All();

  Vec2 PixelSize() const;
  float Aspect() const;
  // In world units; of a perspective camera, as far as it sees.
  Rect ViewRect() const;
  Rect ViewRect(float aspect) const;
  // Half the height of what it shows at that distance in front of it, in world units.
  float HalfHeightAt(float distance) const;
  // Whether a node at that distance in front of it can be seen.
  bool Reaches(float distance) const;
  bool Sees(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }
  // A screen point's z is its distance in front of the camera.
  Vec3 WorldToScreen(Vec3 world) const;
  Vec3 ScreenToWorld(Vec3 screen) const;
  // The ray from the camera through a screen point, or from the camera's plane when it is
  // orthographic: where it starts, and its way as a unit vector.
  std::pair<Vec3, Vec3> ScreenPointToRay(Vec2 screen) const;
  // Where a screen point lies on the plane z = 0.
  Vec3 ScreenToGround(Vec2 screen) const;
  // The way it looks, and the ways that are up and right on its screen.
  Vec3 Forward() const;
  Vec3 Up() const;
  // How far in front of it a world point lies, along the way it looks.
  float DistanceTo(Vec3 world) const;
  // Viewport points run from (0, 0) at the bottom left to (1, 1).
  Vec3 WorldToViewport(Vec3 world) const;
  Vec3 ViewportToWorld(Vec3 viewport) const;

  // What it sees now, as a texture of that size.
  Ref<Texture> Capture(int width, int height);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  // Layer names from a template, folded into the mask on waking.
  std::vector<std::string> _only;
  std::vector<std::string> _except;
};

// What all cameras show now, as a texture of that size.
Ref<Texture> CaptureScreen(int width, int height);

}  // namespace engine
