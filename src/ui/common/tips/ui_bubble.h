#pragma once

#include "ui/base_item.h"

namespace thornvale {

// Keeps a bubble over the island readable as the camera zooms, and hides it in edit mode.
class UIBubble : public baseObject {
 public:
  // The bubble's scale at that scale of the camera.
  static float ScaleB(float cameraScale) {
    return cameraScale <= 5 ? 1 : 1 - 0.5f * (cameraScale - 5) / 17;
  }

 private:
  void Start() override;

  Vec3 originalScale{1, 1, 1};
};

}  // namespace thornvale
