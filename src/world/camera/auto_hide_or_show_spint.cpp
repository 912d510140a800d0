/*
 * Keeps its node's skeleton on the camera controller's shared list exactly while this component is
 * enabled.
 */
#include "world/camera/auto_hide_or_show_spint.h"

#include "engine/anim/skeleton.h"
#include "world/camera_controller.h"

namespace thornvale {

void AutoHideOrShowSpint::OnEnable() { CameraController::AddHideOrShowBehaviour(Get<Skeleton>()); }
void AutoHideOrShowSpint::OnDisable() { CameraController::RmHideOrShowBehaviour(Get<Skeleton>()); }

}  // namespace thornvale
