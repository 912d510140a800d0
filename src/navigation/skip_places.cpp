/*
 * Picks a target on the map and hands it to skip_moves::GlideTo, leaving the arrow to the callback
 * that runs on arrival. The pier and the house jumps follow that path, while the main task jump
 * only checks that the task is in progress and leaves the movement to MainTaskView. The house jump
 * fills _cacheBuildingDistance, a list shared with the item search in the produce jumps, so it
 * must be cleared before each use. False means that no target was found and no glide was started.
 */
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "buildings/building_utils.h"
#include "core/game.h"
#include "core/log.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "orders/feed_order.h"
#include "player/item_data_module.h"
#include "protos/farm.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "tasks/views/main_task_view.h"
#include "util/world_util.h"
#include "world/world.h"

namespace thornvale {
namespace {

constexpr int kPier = 824101;
constexpr int kOldPier = 824001;
constexpr int kPierArrowCells = 3;

// How much further a house counts, by how much its feed order wants serving now.
float FeedPenalty(const std::string& sid) {
  const Ref<FeedOrderData> order = Injected<IFeedOrderImp>()->GetFeedOrderData(sid);
  if (!order || !order->FeedOrderInfo) return 10000000;
  // A house that is not in the hungry state still takes part, but far behind the hungry ones.
  if (order->AnimState != PeoplehouseBuildFState::Hungerstate) return 100000;
  const auto& wanted = *order->FeedOrderInfo;
  // The steps dwarf ordinary cell distances, so need outweighs nearness. A hungry house 300 cells
  // away whose items are in stock scores 10300, against 20005 for one 5 cells away whose items are
  // short.
  return Game::DataItem()->IsEnough(wanted.itemId, wanted.itemNum) ? 10000 : 20000;
}

}  // namespace

bool SkipHelper::SkipToElves(bool) {
  const Handle<World> world = World::Current();
  if (!world) return false;
  const auto buildings = Injected<IBuildingDataModule>();
  Ref<BuildingData> pier = buildings->GetBuildingByCid(kPier, true);
  if (!pier) pier = buildings->GetBuildingByCid(kOldPier, true);
  if (!pier) {
    Log::Error("SkipToElves buildingData is null!");
    return false;
  }
  const Handle<Node> pierObject = world->GetBuildingGameObject(pier->Cell());
  if (!pierObject) {
    Log::Error("SkipToElves pierGameObject is null!");
    return false;
  }
  // The arrow stands three cells along x and y from the pier's own cell: (10, 20) gives (13, 23).
  // The camera goes to the node's position instead.
  const Vec3 arrowAt =
      WorldUtil::CellPos2WorldPos(pier->Cell() + Vec3i(kPierArrowCells, kPierArrowCells, 0));
  skip_moves::GlideTo(pierObject->Position(),
                      {kNoOwner, [arrowAt] {
                         ArrowHelper::Handle_To_Ground_Only(
                             arrowAt, ArrowSetting::DelayedTimeSetting(skip_moves::kArrowSeconds),
                             false, false);
                       }});
  return true;
}

Task<bool> SkipHelper::SkipToMainTask(int taskId) {
  if (taskId < 1) co_return false;
  for (const Ref<IMainTask>& task : Injected<IMainTaskModule>()->GetWipMainTaskGroup()) {
    if (task->Id() != taskId) continue;
    // The caller resumes only after the jump has finished.
    co_await MainTaskView::JumpTo(taskId);
    co_return true;
  }
  co_return false;
}

bool SkipHelper::SkipToPopulationHouseRuin() {
  const Vec3i camera = skip_moves::CameraCell();
  _cacheBuildingDistance.clear();
  for (const Ref<BuildingData>& house : Injected<IBuildingDataModule>()->GetBuildingsByTag(
           static_cast<int>(CConst::BuildingTag::People), false)) {
    const float distance = skip_moves::CellDistance(house->Cell(), camera);
    _cacheBuildingDistance.push_back({.Cid = house->cid,
                                      .Sid = house->sid,
                                      .X = house->x,
                                      .Y = house->y,
                                      .Distance = distance + FeedPenalty(house->sid)});
  }
  if (_cacheBuildingDistance.empty()) return false;
  Sort(_cacheBuildingDistance);
  // This refers into the shared cache, which a later search clears, so the arrival callback
  // captures only the computed arrowAt.
  const BuildingDistanceGroup& chosen = _cacheBuildingDistance.front();
  const Handle<World> world = World::Current();
  // The world's cell for the house is preferred; the stored x and y serve only when there is no
  // world.
  const Vec3i cell = world ? world->GetCellPosByBuildingId(chosen.Sid) : chosen.Cell();
  const Vec3 arrowAt = WorldUtil::CellPos2WorldPos(cell);
  skip_moves::GlideTo(BuildingUtils::GetBuildingCenterWorldPos(cell, chosen.Cid),
                      {kNoOwner, [arrowAt] {
                         ArrowHelper::Handle_To_Ground_Only(
                             arrowAt, ArrowSetting::BuildingSetting(0), std::nullopt, false);
                       }});
  return true;
}

}  // namespace thornvale
