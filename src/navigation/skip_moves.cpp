/*
 * Holds the small moves from which the searches build a jump: gliding the camera, showing an arrow
 * or a tap on arrival, and giving a tip. The pointing functions come down to GlideTo, which runs
 * their callback when the camera arrives, so the arrow appears after the functions have returned.
 * Their true result means that a target was found, not that the camera has reached it. No state is
 * kept here; camera, world and buildings are looked up when needed.
 */
#include "navigation/skip_moves.h"

#include <cmath>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "instances/instance_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "ui/common/tip.h"
#include "util/world_util.h"
#include "world/beach/fish_group_controller.h"
#include "world/camera_controller.h"
#include "world/world.h"
#include "world/world_controller.h"

namespace thornvale::skip_moves {
namespace {

constexpr char kTaskForceGuide[] = "taskForceGuide";

}  // namespace

// Without a camera the result is a default cell, which a caller cannot tell from a real position
// there.
Vec3i CameraCell() {
  const Handle<CameraController> camera = CameraController::Instance();
  if (!camera || !camera->MainCamera()) return {};
  return WorldUtil::WorldPos2CellPos(camera->MainCamera()->GetNode()->Position());
}

// Straight-line distance in cells: an offset of (3, 4, 0) gives 5.
float CellDistance(Vec3i cell, Vec3i camera) {
  const Vec3i offset = cell - camera;
  return std::sqrt(
      static_cast<float>(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z));
}

void GlideTo(Vec3 world, Callback<> arrived) {
  const Handle<CameraController> camera = CameraController::Instance();
  // Without a camera the callback is dropped, so nothing that depends on the arrival takes place.
  if (!camera) return;
  camera->SmoothMove(world, kGlideSeconds, std::move(arrived), true);
}

void GlideAndPoint(Vec3 world, const ArrowSetting& setting) {
  // Position and setting are captured by value, since the callback may run after the caller's
  // variables are gone.
  GlideTo(world, {kNoOwner, [world, setting] {
                    ArrowHelper::Handle_To_Ground_Only(world, setting, std::nullopt, false);
                  }});
}

void GlideAndPoint(Vec3i cell, const ArrowSetting& setting) {
  GlideAndPoint(WorldUtil::CellPos2WorldPos(cell), setting);
}

void GlideAndTap(Vec3i cell) {
  const Vec3 world = WorldUtil::CellPos2WorldPos(cell);
  GlideTo(world, {kNoOwner, [world] {
                    // The controller is fetched on arrival and not before the glide, as the world
                    // may have changed in between.
                    if (const Handle<WorldController> controller = WorldController::Instance())
                      controller->OnTap(world);
                  }});
}

void TipKey(const std::string& key) { Tip::T(Game::Localize(key)); }

void NotPlacedTip(bool tips) {
  if (!tips) return;
  TipKey(Injected<IInstanceDataModule>()->ExistMajorCity() ? "lxb_tiaozhuan_02"
                                                           : "lxb_tiaozhuan_03");
}

// A running guide blocks the searches unless it belongs to the taskForceGuide group. A guide that
// is going but has no data yet blocks them too.
bool GuideHoldsJumps() {
  const auto guide = Game::Guide();
  if (!guide || !guide->HasGoingGuide()) return false;
  const auto running = guide->GetCurRunningGuideData();
  return !running || running->Group != kTaskForceGuide;
}

void PointAtBuilding(const BuildingData& building, int cid) {
  GlideAndPoint(BuildingUtils::GetBuildingCenterWorldPos(building.Cell(), cid),
                ArrowSetting::BuildingSetting(0));
}

// The order of the cids is their priority: the first one with a building is pointed at and the
// rest are not looked up.
bool PointAtFirstOf(std::span<const int> cids, bool includeSimulation) {
  const auto buildings = Injected<IBuildingDataModule>();
  for (const int cid : cids) {
    const Ref<BuildingData> building = buildings->GetBuildingByCid(cid, includeSimulation);
    if (!building) continue;
    PointAtBuilding(*building, cid);
    return true;
  }
  return false;
}

bool PointAtShoal() {
  // No fish group on the map gives false, and the caller can try another source.
  const Handle<Node> fish = FishGroupController::Instance().GetFishGroupGo();
  if (!fish) return false;
  GlideAndPoint(fish->Position(), ArrowSetting::DelayedTimeSetting(kArrowSeconds));
  return true;
}

bool LockBuildingStands(int cid, bool includeSimulation) {
  const Handle<World> world = World::Current();
  // Both must hold: the lock has cells in the current world and the building module knows a
  // building of that cid. Without a world the answer is false.
  return world && !world->GetAllCellPosByBuildingId(cid, true).empty() &&
         !Injected<IBuildingDataModule>()->GetBuildingsByCid(cid, includeSimulation).empty();
}

ArrowSetting HudStripArrow() {
  ArrowSetting setting = ArrowSetting::DelayedTimeSetting(kArrowSeconds);
  setting.ArrowDir = static_cast<int>(ArrowDir::DirDown);
  setting.SetOffset(Vec2(-50, 0));
  return setting;
}

bool PointAtHudButton(const std::string& button) {
  return ArrowHelper::Handle_To_UI("HudGiftAndActivityView", button, HudStripArrow());
}

}  // namespace thornvale::skip_moves
