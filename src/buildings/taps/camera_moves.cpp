// Bringing a building into view before its screen opens.

#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "core/constants/c_const.h"
#include "engine/scene/screen.h"
#include "player/utility.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

constexpr float kGlideSeconds = 0.5f;
// The camera aims at the top of a lower building, and at the middle of a taller one.
constexpr float kTallBuilding = 150;

// Zoom and move start together and last equally long; `arrived` goes with the move.
void Glide(Vec3 target, float zoom, Callback<> arrived, bool withinEdges) {
  const Handle<CameraController> camera = CameraController::Instance();
  camera->SmoothScale(zoom, kGlideSeconds);
  camera->SmoothMove(target, kGlideSeconds, std::move(arrived), withinEdges);
}

// Landscape and narrower than 3:2: 2048 by 1536 passes, 1920 by 1080 does not, nor does a square
// or exactly 3:2.
bool IsTabletShaped() {
  const Vec2 size = Screen::Size();
  return size.x > size.y && size.x < size.y * 1.5f;
}

}  // namespace

void BuildingManager::CameraToBuilding(Vec3i cell, int buildingCid, Callback<> cb) {
  Glide(BuildingUtils::GetBuildingCenterWorldPos(cell, buildingCid), CConst::CameraZoomDefalut,
        std::move(cb), true);
}

// Without a node, the building is looked up by its cell; it serves just to measure the height.
void BuildingManager::CameraToBuildingCenter(Vec3i cell, Handle<Node> buildingTransform,
                                             Callback<> cb) {
  const Handle<Node> building =
      buildingTransform ? buildingTransform : GetBuildingGoByCellPos(cell);
  CameraToBuildingCenter(cell, BuildingUtils::GetBuildingHeight(building), std::move(cb));
}

void BuildingManager::CameraToBuildingCenter(Vec3i cell, float buildingHeight, Callback<> cb) {
  // A height of 140 lifts the aim by 1.4, its full height; 150 already counts as tall and lifts it
  // by 0.75, half its height.
  const float lift = buildingHeight / (buildingHeight < kTallBuilding ? 100 : 200);
  const Vec3 target = WorldUtil::CellPos2WorldPos(cell) + Vec3(0, lift, 0);
  // The second zoom needs both the tablet shape and the major city.
  const float zoom = IsTabletShaped() && Utility::IsMajorCityScene() ? CConst::CameraZoomDefalut2
                                                                     : CConst::CameraZoomDefalut;
  // Unlike the other moves, which pass true, this one lets CheckZoom decide for the target whether
  // the edges hold.
  Glide(target, zoom, std::move(cb), CameraController::Instance()->CheckZoom(target));
}

// Aims at the node's own position, with no lift for its height.
void BuildingManager::CameraToBuildingMovePoint(Handle<Node> goTransform, Callback<> cb) {
  Glide(goTransform->Position(), CConst::CameraZoomDefalut, std::move(cb), true);
}

}  // namespace thornvale
