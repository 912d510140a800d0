/*
 * Reads the camera settings of the current island from its table row, stores a camera position per
 * island, and offers small helpers for camera moves and layer masks. Cells that hold several
 * numbers are parsed into a list and then turned into vectors or rectangles. The island id is
 * looked up anew on each call, so the results follow the player from one island to the next.
 */
#include "world/camera/camera_utility.h"

#include "core/game.h"
#include "core/game_app.h"
#include "core/storage_service.h"
#include "engine/anim/tween.h"
#include "engine/render/camera.h"
#include "instances/instance_data_module.h"
#include "player/utility.h"
#include "tables/Instance.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

int CurrentIsland() { return GameApp::Resolve<IInstanceDataModule>()->InstanceId(); }

// Turns a cell that cannot be parsed into an exception naming the island and the setting, so the
// getters index the result without checks of their own. The count must cover the highest index the
// caller uses.
std::vector<float> Read(int count, const std::string& cell, std::string_view what) {
  const std::optional<std::vector<float>> values = Utility::GetExcelParam(count, cell);
  if (!values)
    throw std::runtime_error(Format("Instance id '{0}' camera {1} error. ", CurrentIsland(), what));
  return *values;
}

// From left, top, right and bottom.
Rect ToRect(const std::vector<float>& edges) {
  // The bottom edge serves as the origin, with y growing upwards: edges -10, 8, 10, -6 become x
  // -10, y -6, width 20 and height 14.
  return {edges[0], edges[3], edges[2] - edges[0], edges[1] - edges[3]};
}

std::string PositionKey(int island) {
  return Format("{0}{1}", EnumName(StorageTag::RecordElfPos), island);
}

}  // namespace

Ref<Instance_Camera> CameraUtility::CameraData() { return Instance_Camera::Get(CurrentIsland()); }

Vec3 CameraUtility::GetCameraInitPosition() {
  const std::vector<float> values = Read(3, CameraData()->InitCameraPosition, "init position");
  return {values[0], values[1], values[2]};
}

Vec2 CameraUtility::GetCameraScaleRange() {
  const std::vector<float> values = Read(2, CameraData()->CameraScaleRange, "scale range");
  return {values[0], values[1]};
}

Vec2 CameraUtility::GetCameraScaleElasticityRange() {
  const std::vector<float> values =
      Read(2, CameraData()->CamereScaleElasticityRange, "scale elasticity");
  return {values[0], values[1]};
}

Rect CameraUtility::GetCameraRange() { return ToRect(Read(4, CameraData()->CameraRange, "range")); }

Rect CameraUtility::GetCameraElasticityRange() {
  const Ref<Instance_Camera> row = CameraData();
  const auto edges = row ? Utility::GetExcelParam(4, row->CameraElasticityRange) : std::nullopt;
  return edges ? ToRect(*edges) : Rect();
}

float CameraUtility::GetCameraInitScale() { return CameraData()->InitCameraScale; }
float CameraUtility::GetCameraScaleElasticityTime() {
  return CameraData()->CamreaScaleElasticityTime;
}
float CameraUtility::GetCameraElasticityTime() { return CameraData()->CameraElasticityTime; }
float CameraUtility::GetCameraShowWorld() { return CameraData()->CameraShowWorldMap; }

void CameraUtility::SaveCameraPos() {
  if (GameApp::Resolve<IInstanceDataModule>()->ExistMajorCity()) return;
  Game::Storage()->UserSave(PositionKey(CurrentIsland()),
                            CameraController::Instance()->GetNode()->Position());
}

void CameraUtility::DeleteDuplicateCameraPos() {
  for (const auto& island : Instance_Data::All()) {
    // The key must be built just as SaveCameraPos builds it, or the stored positions would not be
    // found.
    const std::string key = PositionKey(island->Id);
    if (island->InstanceType == CConst::InstanceType::DuplicateInstance &&
        Game::Storage()->UserHas(key)) {
      Game::Storage()->UserDelete(key);
    }
  }
}

void CameraCtrl::pushInCamera(Handle<Node> CameraParent, Handle<Camera> curCamera, float distance) {
  Camera::Main()->SetEnabled(false);
  curCamera->SetEnabled(true);
  // The goal comes from the camera's position, not the parent's: a camera at z 10 and a distance
  // of 3 send the parent to z 7 over half a second.
  objectTweenMove(CameraParent, curCamera->GetNode()->Position() - Vec3(0, 0, distance));
}

void CameraCtrl::objectTweenMoveTo(Handle<Node> node, Vec3 to, float time) {
  TweenMove(node, to, time)->SetEase(Ease::Linear);
}

uint32_t CameraCtrl::MakeMask(std::initializer_list<int> layers) {
  uint32_t mask = 0;
  // Layer numbers wrap at 32, which keeps the shift defined, so 33 sets bit 1. Layers 0 and 3 give
  // 9, and an empty list gives 0.
  for (const int layer : layers) mask |= 1u << (layer & 31);
  return mask;
}

}  // namespace thornvale
