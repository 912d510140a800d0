/*
 * Holds the shared machinery for jumping to buildings. The public jumps fetch candidates from the
 * building module, rank them by distance from the camera and glide to the first, or show a tip if
 * it isn't on the map. The ranking is kept in _cacheBuildingDistance, which each sort of a
 * building list overwrites, so it must be read before the next one. Configured jumps are passed on
 * to objects made by the factory.
 */
#include <algorithm>
#include <cmath>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/container.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "engine/base/run_local.h"
#include "heroes/role_list_view_param.h"
#include "navigation/skip.h"
#include "navigation/skip_funcs.h"
#include "navigation/skip_moves.h"
#include "player/item_type.h"
#include "player/item_util.h"
#include "ui/ui_service.h"
#include "util/world_util.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// A multiplier, so buildings still being placed keep their order among themselves: one at distance
// 5 counts as 500000 and ranks behind a placed one at 300.
constexpr float kSimulationPenalty = 100000.0f;
constexpr char kNoSuchBuilding[] = "shenlingdao_notice01";
constexpr char kSimulationNotPlaced[] = "lxb_tiaozhuan_04";

// The cell (0, 0) stands for not being on the map; (0, 7) counts as placed.
bool IsPlaced(const BuildingDistanceGroup& candidate) {
  return candidate.X != 0 || candidate.Y != 0;
}

// A hero promotion item is spent on the heroes: their list, at its add-experience panel.
void OpenHeroExperience(int itemId) {
  RoleLisrViewParam param(0, true, true);
  param.expBookId = itemId;
  OpenView("RoleListView", param);
}

}  // namespace

SkipHelper::SkipHelper() : _skipByFuncFactory(std::make_unique<NormalSkipByFuncFactory>()) {}
SkipHelper::~SkipHelper() = default;

// The helper is made on first use and registered in the current container, so later calls there
// get the same object and its distance cache.
Ref<SkipHelper> Skip::Helper() {
  Container& container = Container::Current();
  if (Ref<SkipHelper> helper = container.Resolve<SkipHelper>()) return helper;
  auto helper = MakeRef<SkipHelper>();
  container.RegisterInstance(helper);
  return helper;
}

// Returns a reference, so callers both read and set the flag through it; ToLockedSlot sets it
// after a successful jump.
bool& Skip::hintUnlockCardSlot() {
  static constinit engine::RunLocal<bool> hint;
  return *hint;
}

void SkipHelper::Sort(const std::vector<Ref<BuildingData>>& buildings) {
  _cacheBuildingDistance.clear();
  const Vec3i camera = skip_moves::CameraCell();
  for (const Ref<BuildingData>& building : buildings) {
    _cacheBuildingDistance.push_back(
        {.Cid = building->cid,
         .Sid = building->sid,
         .X = building->x,
         .Y = building->y,
         .Distance = skip_moves::CellDistance(building->Cell(), camera)});
  }
  Sort(_cacheBuildingDistance);
}

// The penalty is written into Distance itself, so sorting the same candidates twice would apply it
// twice. The building overload avoids this by refilling the cache first.
void SkipHelper::Sort(std::vector<BuildingDistanceGroup>& candidates) const {
  const auto buildings = Injected<IBuildingDataModule>();
  for (BuildingDistanceGroup& candidate : candidates) {
    if (buildings->IsSimulationBuilding(candidate.Sid)) candidate.Distance *= kSimulationPenalty;
  }
  // The sort is stable, so candidates at equal distance keep the order they came in.
  std::ranges::stable_sort(candidates, {}, &BuildingDistanceGroup::Distance);
}

// Sorting yields distance records, so each is matched back to its building by sid. The cache was
// just filled from the same list, which keeps the two in step.
std::vector<Ref<BuildingData>> SkipHelper::SortBuilding(std::vector<Ref<BuildingData>> buildings) {
  Sort(buildings);
  std::vector<Ref<BuildingData>> ranked;
  for (const BuildingDistanceGroup& candidate : _cacheBuildingDistance) {
    const auto found = std::ranges::find(buildings, candidate.Sid, &BuildingData::sid);
    if (found != buildings.end()) ranked.push_back(*found);
  }
  return ranked;
}

// The list must not be empty, as front() is read unchecked. Unlike GoToNearest, this doesn't test
// whether the building is on the map.
void SkipHelper::JumpToNearest(std::vector<Ref<BuildingData>> buildings) {
  const Ref<BuildingData> nearest = SortBuilding(std::move(buildings)).front();
  skip_moves::GlideAndPoint(nearest->Cell(), ArrowSetting::BuildingSetting(0));
}

// Needs a non-empty list, which its callers check. Only the top-ranked candidate is tested for
// being placed; if it isn't, the jump fails with a tip, subject to the flag.
bool SkipHelper::GoToNearest(const std::vector<Ref<BuildingData>>& buildings, bool tips) {
  Sort(buildings);
  const BuildingDistanceGroup& first = _cacheBuildingDistance.front();
  if (!IsPlaced(first)) {
    skip_moves::NotPlacedTip(tips);
    return false;
  }
  skip_moves::GlideAndPoint(first.Cell(), ArrowSetting::BuildingSetting(0));
  return true;
}

// When no building has the tag it returns false without a tip, even if tips are asked for; the
// flag matters only for one not yet placed.
bool SkipHelper::SkipBuildingWithBuildingTag(int tag, bool includeSimulation, bool tips) {
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsByTagId(tag, includeSimulation);
  if (buildings.empty()) return false;
  return GoToNearest(buildings, tips);
}

bool SkipHelper::SkipBuildingWithBuildingID(int cid, bool includeSimulation, bool tips) {
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsWithID(cid, includeSimulation);
  if (buildings.empty()) {
    if (tips) skip_moves::TipKey(kNoSuchBuilding);
    return false;
  }
  return GoToNearest(buildings, tips);
}

// Hero promotion items are handled before any building lookup. For the rest, buildings that use
// the item come first, and those that need it for repair are looked up only if there are none.
bool SkipHelper::SkipBuildingWithExpendID(int itemId, bool includeSimulation, bool tips) {
  try {
    if (ItemUtil::GetType(itemId) == ItemType::HeroPro) {
      OpenHeroExperience(itemId);
      return true;
    }
    const auto module = Injected<IBuildingDataModule>();
    auto buildings = module->GetBuildingsWithExpendID(itemId, includeSimulation);
    if (buildings.empty())
      buildings = module->GetBuildingsWithRepairExpendID(itemId, includeSimulation);
    if (buildings.empty()) {
      if (tips) skip_moves::TipKey(kNoSuchBuilding);
      return false;
    }
    return GoToNearest(buildings, tips);
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

// The module picks the one building, so there is no ranking here. The not-placed tip is shown
// without a flag to silence it.
bool SkipHelper::SkipSimulationBuilding(int cid, bool sortByGround) {
  const Ref<BuildingData> building =
      Injected<IBuildingDataModule>()->GetSimulationSidBuildingByCid(cid, sortByGround);
  if (!building) return false;
  if (building->x == 0 && building->y == 0) {
    skip_moves::TipKey(kSimulationNotPlaced);
    return false;
  }
  skip_moves::GlideAndPoint(building->Cell(), ArrowSetting::BuildingSetting(0));
  return true;
}

// The number comes unchecked from the caller, and Create throws for a kind it doesn't know.
// Nothing is caught here, so that and any parameter error reach the caller.
bool SkipHelper::SkipBySkipFuncType(int itemId, int skipFuncType, const std::string& param,
                                    const std::vector<std::string>& history, int max) {
  const std::unique_ptr<SkipByFuncBase> skip =
      _skipByFuncFactory->Create(static_cast<SkipFuncType>(skipFuncType));
  if (!skip) return false;
  skip->SetItemId(itemId);
  return skip->SkipBySkipFuncType(itemId, param, history, max);
}

// The counter starts from 0 when nothing is stored, so the first call saves 1.
void SkipHelper::SaveSkipNum() {
  const auto storage = Game::Storage();
  storage->UserSave(StorageTag::SkipNum, storage->UserLoad<int>(StorageTag::SkipNum, 0) + 1);
}

}  // namespace thornvale
