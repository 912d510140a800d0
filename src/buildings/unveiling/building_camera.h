#pragma once

#include "core/prelude.h"
#include "engine/anim/curve.h"
#include "engine/scene/node.h"
#include "world/camera_controller.h"

namespace thornvale {

// The camera's limits near the scene being unveiled, which its template may change.
struct NarrowCameraLimits : CameraParam {
  NarrowCameraLimits();

  void Fields(auto& visit) {
    visit("DAMPING_DISTANCE_LEFT", DAMPING_DISTANCE_LEFT);
    visit("DAMPING_DISTANCE_RIGHT", DAMPING_DISTANCE_RIGHT);
    visit("DAMPING_DISTANCE_UP", DAMPING_DISTANCE_UP);
    visit("DAMPING_DISTANCE_DOWN", DAMPING_DISTANCE_DOWN);
    visit("DAMPING_SPEED", DAMPING_SPEED);
    visit("EDGE_XMIN", EDGE_XMIN);
    visit("EDGE_XMAX", EDGE_XMAX);
    visit("EDGE_YMIN", EDGE_YMIN);
    visit("EDGE_YMAX", EDGE_YMAX);
    visit("Zoom_Min", Zoom_Min);
    visit("Zoom_Max", Zoom_Max);
    visit("Zoom_Speed", Zoom_Speed);
    visit("Zoom_Elasticity_Min", Zoom_Elasticity_Min);
    visit("Zoom_Elasticity_Max", Zoom_Elasticity_Max);
    visit("Zoom_Elasticity_Time", Zoom_Elasticity_Time);
  }
};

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
    visit("cameraParam", cameraParam);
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
  NarrowCameraLimits cameraParam;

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
