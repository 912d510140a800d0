#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
class Texture;
}  // namespace engine

namespace thornvale {

// Snapshots of what the main camera sees.
class ScreenTexture2D {
 public:
  // At the screen's size divided by `multiple`; none without a main camera.
  static Ref<Texture> TryGetTexture2D(int multiple);
  // A size of -1 stands for the screen's, and no camera for the main one.
  static Ref<Texture> TryGetTexture2D(int multiple, int screenWidth, int screenHeight,
                                      Handle<Camera> camera);
  static bool IsHideCamera();
  static void ShowMainCamera();
  // The least power of two that is not below `target`.
  static int FindTableSizeof2(int target);
};

}  // namespace thornvale
