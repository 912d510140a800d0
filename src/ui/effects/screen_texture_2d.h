#pragma once

#include "core/prelude.h"

namespace engine {
class Texture;
}

namespace thornvale {

// Snapshots of what the main camera sees.
class ScreenTexture2D {
 public:
  // At the screen's size divided by `multiple`; none without a main camera.
  static Ref<Texture> TryGetTexture2D(int multiple);
  static void ShowMainCamera();
};

}  // namespace thornvale
