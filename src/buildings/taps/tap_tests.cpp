// What the world asks about a building before it acts on a touch.

#include "buildings/buffs/buff_data_module.h"
#include "buildings/buffs/buff_effect.h"
#include "buildings/building_event.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_manager.h"
#include "buildings/building_utils.h"
#include "config/common_cfg.h"
#include "config/tile_cfg.h"
#include "core/constants/c_const.h"
#include "core/game.h"
#include "devtools/is_gm.h"
#include "engine/anim/skeleton.h"
#include "engine/base/text.h"
#include "engine/render/sprite_renderer.h"
#include "farm/crops/farm_event.h"
#include "farm/factory/factory_data_module.h"
#include "protos/factory.h"
#include "sdk/analytics/app_freeze.h"
#include "services/guide/guide_service.h"
#include "services/platform/sdk_service.h"
#include "tables/Ground.h"
#include "tasks/main_task_module.h"
#include "util/world_util.h"
#include "world/regions/building_un_lock.h"
#include "world/world.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

// A ripe crop counts as work too, since only the presence of a crop is asked.
bool FarmIsWorkingEvent(Handle<BuildingEvent> building) {
  const Handle<FarmEvent> plot = building->Get<FarmEvent>();
  return plot && plot->HasCrop();
}

// Needs both a speed-up above 0 from the building's buff and at least one slot in the product
// state. A factory that is producing without such a buff gives false.
bool PlantIsWorkingEvent(const std::string& sid) {
  const auto buff = Injected<IBuffDataModule>()->GetBuildingBuffEffect(sid);
  if (!buff || !buff->ExistBuff() || buff->GetSpeedUp(BuffCriteria().AndPropertyEqualTo(0)) <= 0)
    return false;
  return std::ranges::any_of(
      Injected<IFactoryDataModule>()->GetProductList(sid), [](const auto& slot) {
        return BakeryBoxState{slot->gridData->cow_state} == BakeryBoxState::ProductState;
      });
}

void ReportMissingBuilding(Vec3i cell) {
  AE_AppFreeze freeze;
  freeze.AppFreezeType = "点击没有气泡出现";
  freeze.CellPos = Format("{0}_{1}_{2}", cell.x, cell.y, cell.z);
  freeze.mainTaskId = Injected<IMainTaskModule>()->endAddTaskId;
  Game::Sdk()->AnalyticsTrigger(freeze);
}

}  // namespace

// An empty cell gives false. This asks the tile config, while the overload spelled with a small
// letter asks a list of cids in the common config.
bool BuildingManager::IsSpecialBuilding(Vec3i cell) {
  const auto model = BuildingUtils::GetBuildingModelByCellpos(cell);
  return model && TileCfg::Instance().IsSpecial(model->cid);
}

bool BuildingManager::isSpecialBuilding(int cid) {
  // The list is split on the first call and kept, so later calls do not read the config again.
  if (!specialBuildingIdArr)
    specialBuildingIdArr = Split(CommonCfg::Instance().Get("AirportIslandSpecialBuilding"), '|');
  // Whole entries are compared as text, so cid 12 matches "12" but not "112".
  return std::ranges::count(*specialBuildingIdArr, std::to_string(cid)) > 0;
}

// The GM test comes first and so holds even without a world. For others a missing world or row
// means no.
bool BuildingManager::GroundDataCanMove(Vec3i cell) {
  if (IsGM::Get()) return true;
  const auto row =
      World::Current() ? Ground_tile::Get(World::Current()->GetBuildingId(cell)) : nullptr;
  return row && row->IsCanMove == 1;
}

// Only this overload makes the exception for GM; a caller that passes a cell gets the real state.
bool BuildingManager::IsWorking(Vec3 point) {
  return !IsGM::Get() && IsWorking(WorldUtil::WorldPos2CellPos(point));
}

// No building gives false, but a building without a ground row throws, so a gap in the table does
// not pass for an idle building.
bool BuildingManager::IsWorking(Vec3i cell) {
  const Handle<BuildingEvent> building = World::Current()->GetBuildingEvent(cell);
  if (!building) return false;
  const auto row = building->GetTabGroundTitle();
  if (!row)
    throw std::runtime_error(
        Format("This building '{0}' is not exist [Ground] Excel.", building->Cid));
  if (row->TapBehviour == CConst::BuildingTapBehaviour::Plant)
    return PlantIsWorkingEvent(building->model->sid);
  return row->TapBehviour == CConst::BuildingTapBehaviour::Farm && FarmIsWorkingEvent(building);
}

// True when the tile itself is not locked but its building is one that can be unlocked. A locked
// tile gives false whatever stands on it.
bool BuildingManager::IsBuildingLock(Vec3i cell) {
  const Handle<World> world = World::Current();
  return !IsGM::Get() && !world->IsLockTile(cell, false) &&
         IsCanRemoveBuilding(world->GetBuildingId(cell));
}

bool BuildingManager::IsCanRemoveBuilding(int cid) {
  return BuildingLockCfg::Instance().CanUnlock(cid);
}

// This is not a mere question: it passes the tap on to the lock. A lock that took the tap but is
// only a lock does not stop the caller.
bool BuildingManager::InterceptTap(Vec3i cell) {
  if (IsGM::Get()) return false;
  const Handle<BuildingUnLock> lock =
      OnBuildingLockTileTap(World::Current()->GetBuildingRealPos(cell));
  return lock && !lock->IsOnlyLock();
}

// Adds the lock component to a building that has none, then returns it only if it took the tap.
// Null therefore means either no building, which is reported, or a tap that was not taken.
Handle<BuildingUnLock> BuildingManager::OnBuildingLockTileTap(Vec3i cell) {
  const Handle<Node> building = GetBuildingGoByCellPos(cell);
  if (!building) {
    ReportMissingBuilding(cell);
    return nullptr;
  }
  const Handle<BuildingUnLock> lock = building->GetOrAdd<BuildingUnLock>();
  return lock->OnTap() ? lock : nullptr;
}

// True means that the guide bars the tap. If it allows building 5, a tap on 5 gives false and one
// on 7 gives true; if it names none, only a forced guide bars taps.
bool BuildingManager::GuideHasLockBuilding(const Ref<BuildingModel>& model) {
  const std::optional<int> allowed = Game::Guide()->GetAvailableBuildingID();
  return allowed ? *allowed != model->cid : CConst::IsForceGuide();
}

void BuildingManager::SetLockBuildingColor(Handle<Node> building, bool locked) {
  if (!building) return;
  const Color color = locked ? kGrey : kWhite;
  for (const auto& picture : building->GetAllInChildren<SpriteRenderer>()) {
    // Pictures beneath a skeleton are left out here, because the skeleton gets the colour itself
    // in the loop below.
    if (!picture->GetNode()->GetInParents<Skeleton>()) picture->color = color;
  }
  for (const auto& figure : building->GetAllInChildren<Skeleton>()) figure->SetColor(color);
}

// A cell without a building is harmless, since the overload called here returns on a null node.
void BuildingManager::SetLockBuildingColor(Vec3i cell) {
  SetLockBuildingColor(GetBuildingGoByCellPos(cell),
                       WorldLockController::Instance().IsLockTile(cell));
}

void BuildingManager::SetLockBuildingColor(Handle<BuildingEvent> building) {
  if (building)
    SetLockBuildingColor(building->GetNode(),
                         WorldLockController::Instance().IsLockTile(building->cellPos));
}

}  // namespace thornvale
