#pragma once

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/node.h"

namespace thornvale {

class CameraController;

// The camera's cues while an island is unveiled. Until then it keeps the view near the scene.
class BuildingCamera : public Component {
 public:
  void Fields(auto& visit) {
    visit("moveTo", moveTo);
    visit("moveTime", moveTime);
    visit("scaleTo", scaleTo);
    visit("scaleTime", scaleTime);
    visit("scaleTo2", scaleTo2);
    visit("scaleTime2", scaleTime2);
    visit("cameraCurve", cameraCurve);
  }

  // Narrows the camera's limits, or gives the island's own back.
  void SetRange(bool restore);
  void Move();
  void Scale();
  void Scale2();
  void Shake();

  Vec3 moveTo{-45.5f, 41.5f, -6.6f};
  float moveTime = 0.5f;
  float scaleTo = 6;
  float scaleTime = 0.5f;
  float scaleTo2 = 4.5f;
  float scaleTime2 = 0.5f;
  Curve cameraCurve;  // How far the shake lifts the camera, over time.

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;

  Handle<CameraController> cameraController;
  bool shake = false;
  float shakeTime = 0;
  double beginTime = 0;
  Vec3 beginPosition{0};
};

}  // namespace thornvale
