/*
 * Drives the shared camera controller through the cues of an unveiling: narrower limits, a move,
 * two zooms and a shake. The controller is held only while the component is enabled, and without
 * it every cue returns without effect. Moves and zooms are handed to the controller, whereas the
 * shake is worked out here, begun by Shake and carried on by LateUpdate frame by frame.
 */
#include "buildings/unveiling/building_camera.h"

#include "buildings/unveiling/building_dispose.h"
#include "core/constants/c_const.h"
#include "core/log.h"
#include "devtools/is_gm.h"
#include "engine/base/clock.h"
#include "instances/instance_data_module.h"
#include "tables/Instance.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr const char* kName = "BuildingCamera";

std::string Show(Vec3 v) { return Format("({0}, {1}, {2})", v.x, v.y, v.z); }

}  // namespace

NarrowCameraLimits::NarrowCameraLimits() {
  DAMPING_DISTANCE_LEFT = 7.3f;
  DAMPING_DISTANCE_RIGHT = 5;
  DAMPING_DISTANCE_UP = 3;
  DAMPING_DISTANCE_DOWN = 5.3f;
  DAMPING_SPEED = 18;
  EDGE_XMIN = -55;
  EDGE_XMAX = -35;
  EDGE_YMIN = 35;
  EDGE_YMAX = 50;
  Zoom_Min = 2.2f;
  Zoom_Max = 17;
  Zoom_Speed = CConst::CameraZoomSpeed;
  Zoom_Elasticity_Min = 4.5f;
  Zoom_Elasticity_Max = 15;
  Zoom_Elasticity_Time = 0.3f;
}

void BuildingCamera::OnEnable() {
  Log::Debug("{0}.OnEnable()", kName);
  cameraController = CameraController::Instance();
  // The controller has to be fetched first, since SetRange does nothing without it. Once the
  // unveiling is complete, the limits are left as they are.
  if (!BuildingDisposeContext::IsComplete()) SetRange(false);
}

void BuildingCamera::OnDisable() {
  Log::Debug("{0}.OnDisable()", kName);
  cameraController = nullptr;
  shake = false;
}

// Restoring reads the camera row of the current instance, so it doesn't depend on what the limits
// were before. It must be called while the component is enabled, because OnDisable drops the
// controller.
void BuildingCamera::SetRange(bool restore) {
  if (!cameraController) return;
  Log::Debug("{0}.SetRange() restore={1}, gm={2}", kName, restore, IsGM::Get());
  if (!restore) return cameraController->SetCamaraParam(cameraParam);
  cameraController->SetCameraConfig(
      Instance_Camera::Get(Injected<IInstanceDataModule>()->InstanceId()));
}

void BuildingCamera::Move() {
  if (!cameraController) return;
  Log::Debug("{0}.Move() moveTo={1}, moveTime={2}", kName, Show(moveTo), moveTime);
  cameraController->SmoothMove(moveTo, moveTime, {}, true);
}

void BuildingCamera::Scale() {
  if (!cameraController) return;
  Log::Debug("{0}.Scale() scaleTo={1}, scaleTime={2}", kName, scaleTo, scaleTime);
  cameraController->SmoothScale(scaleTo, scaleTime);
}

void BuildingCamera::Scale2() {
  if (!cameraController) return;
  Log::Debug("{0}.Scale2() scaleTo2={1}, scaleTime2={2}", kName, scaleTo2, scaleTime2);
  cameraController->SmoothScale(scaleTo2, scaleTime2);
}

// A call during a shake is ignored; otherwise the lifted position would become the new
// beginPosition. Fewer than two keys span no time, so that is logged and no shake starts. Keys at
// 0 and 0.4 give a shake of 0.4 seconds.
void BuildingCamera::Shake() {
  if (!cameraController || shake) return;
  const auto& keys = cameraCurve.Keys();
  if (keys.size() < 2) return Log::Error("{0}.Shake() cameraCurve.keys.Length < 2", kName);
  shake = true;
  shakeTime = keys.back().time - keys.front().time;
  beginTime = Clock::RealTime();
  beginPosition = cameraController->GetNode()->Position();
  Log::Debug("{0}.Shake() beginPosition={1}, shakeTime={2}", kName, Show(beginPosition), shakeTime);
}

void BuildingCamera::LateUpdate() {
  if (!shake || !cameraController) return;
  const auto time = static_cast<float>(Clock::RealTime() - beginTime);
  shake = time < shakeTime;
  // The lift is added to the stored start and not to the current position, so it can't build up
  // from frame to frame. With a length of 0.4, the frame at 0.39 still follows the curve; the one
  // at 0.41 has already cleared the flag, adds 0 and so puts the camera back.
  cameraController->GetNode()->SetPosition(beginPosition +
                                           Vec3(0, shake ? cameraCurve.Evaluate(time) : 0, 0));
}

}  // namespace thornvale
