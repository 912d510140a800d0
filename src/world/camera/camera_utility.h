#pragma once

#include <initializer_list>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace thornvale {

// The camera settings of the island that the player is on. A zoom is an orthographic size. All but
// GetCameraElasticityRange throw for a missing row or a bad cell.
class CameraUtility {
 public:
  static Ref<Instance_Camera> CameraData();
  static Vec3 GetCameraInitPosition();
  static float GetCameraInitScale();
  // The smallest and the largest zoom; how far a pinch may overshoot, and for how long.
  static Vec2 GetCameraScaleRange();
  static Vec2 GetCameraScaleElasticityRange();
  static float GetCameraScaleElasticityTime();
  // The same for panning.
  static Rect GetCameraRange();
  static Rect GetCameraElasticityRange();
  static float GetCameraElasticityTime();
  // The zoom from which the world map shows.
  static float GetCameraShowWorld();

  // Only away from the home island.
  static void SaveCameraPos();
  static void DeleteDuplicateCameraPos();
};

// Even moves, and layer masks.
class CameraCtrl {
 public:
  // Switches from the main camera to `curCamera`, and moves its parent that much nearer.
  static void pushInCamera(Handle<Node> CameraParent, Handle<Camera> curCamera, float distance);
  static void objectTweenMove(Handle<Node> node, Vec3 to) { objectTweenMoveTo(node, to, 0.5f); }
  static void objectTweenMoveTo(Handle<Node> node, Vec3 to, float time);

  static uint32_t MakeMask(std::initializer_list<int> layers);
  static uint32_t OnlyIncluding(std::initializer_list<int> layers) { return MakeMask(layers); }
  static uint32_t EverythingBut(std::initializer_list<int> layers) { return ~MakeMask(layers); }
};

}  // namespace thornvale
