#include "battle/scene/battle_boss_camera_controller.h"

#include "engine/render/camera.h"

namespace thornvale {

void BattleBossCameraController::GoBossBattle() { Place(cameraParentPos, kBossSize); }

void BattleBossCameraController::GoCommonBattle() { Place(kCommonRigPos, kCommonSize); }

void BattleBossCameraController::Place(Vec3 rig, float size) {
  const auto camera = engine::Camera::Main();
  if (!camera) return;
  camera->orthographicSize = size;
  const Handle<Node> parent = camera->GetNode()->Parent();
  const Handle<Node> root = parent ? parent->Parent() : nullptr;
  // Depth only orders what the camera sees, so the rig keeps its own.
  if (root) root->SetPosition({rig.x, rig.y, root->Position().z});
}

}  // namespace thornvale
