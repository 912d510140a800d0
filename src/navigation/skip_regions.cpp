// Jumps to the locked regions of the island on show: to the lock building on a region's lock
// point, to a region's cool-down sign, and to the building that can be upgraded next.
#include <algorithm>
#include <map>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "navigation/skip_moves.h"
#include "player/assets_extension.h"
#include "tables/BuildUpdate.h"
#include "tables/GroundLock.h"
#include "util/string_extension.h"
#include "world/regions/ground_lock_cfg.h"

namespace thornvale {
namespace {

constexpr float kPointSeconds = 2;
// These are values of GroundLock_tile::LockType. Only grid and task unlocks can lead to a
// building; white tiles and placeholders are dropped before the search over all regions starts.
constexpr int kGridUnlock = 7;
constexpr int kTaskUnlock = 2;
constexpr int kWhiteTile = 4;
constexpr int kPlaceholder = 99;
constexpr char kNoSuchBuilding[] = "shenlingdao_notice01";

// A region id is looked up together with the current island, so the same id may give another row
// elsewhere. Callers must expect null.
Ref<GroundLock_tile> RegionRow(int regionId) {
  return GroundLockCfg::Instance().GetCfgDataById(Injected<IInstanceDataModule>()->InstanceId(),
                                                  regionId);
}

void GlideAndPointBriefly(Vec3i cell) {
  skip_moves::GlideAndPoint(cell, ArrowSetting::DelayedTimeSetting(kPointSeconds));
}

// To the cell when a lock building stands on it.
bool GoToPoint(Vec3i cell, const std::vector<Ref<BuildingData>>& buildings) {
  // Only x and y are compared, so the z of the configured cell plays no part.
  const bool held = std::ranges::any_of(buildings, [&](const auto& building) {
    return building->x == cell.x && building->y == cell.y;
  });
  if (held) GlideAndPointBriefly(cell);
  return held;
}

// An upgrade whose materials the player holds; a kind of cost that is neither counts as held.
bool CanAfford(const BuildUpdate_data& row) {
  // Each entry is checked by itself, and the first one the player lacks decides the answer.
  for (const AssetsEntry& entry : CovertToMultAssets(row.StuffList)) {
    if (entry.type == AssetsType::Currency || entry.type == AssetsType::Item) {
      if (!IsEnough(entry)) return false;
      continue;
    }
    Log::Error("{0}.SkipBuildingWithUpgradeable() ID={1}, StuffList={2}", "SkipHelper", row.ID,
               row.StuffList);
  }
  return true;
}

}  // namespace

bool SkipHelper::SkipBuildingWithGroundLock(bool includeSimulation) {
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsWithGroundLock(includeSimulation);
  if (buildings.empty()) return false;
  // Only the kind of the first building is passed on, so the arrow helper does the locating and
  // the glide helpers of skip_moves are not used.
  ArrowHelper::Handle_To_Ground_Only(buildings.front()->cid, ArrowSetting{}, true, false);
  return true;
}

bool SkipHelper::SkipBuildingWithRegionId(int regionId, bool includeSimulation) {
  const Ref<GroundLock_tile> row = RegionRow(regionId);
  if (!row) return false;
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsWithGroundLock(includeSimulation);
  if (buildings.empty()) return false;
  if (row->LockType == kGridUnlock) {
    const std::vector<Vec3i> cells = ToVector3Ints(row->LockParam);
    // The test itself starts the glide. any_of stops at the first success, so at most one glide
    // begins, to the first listed cell that holds a lock building.
    return std::ranges::any_of(cells, [&](Vec3i cell) { return GoToPoint(cell, buildings); });
  }
  if (row->LockType == kTaskUnlock) {
    // A task unlock has one candidate cell, taken from the position of the cool-down sign; a text
    // that gives no cell ends in false.
    const std::optional<Vec3i> cell = ToVector3Int(row->coolDownTagPos);
    return cell && GoToPoint(*cell, buildings);
  }
  return false;
}

// The big regions in order, and in each its regions in order.
bool SkipHelper::SkipBuildingWithRegionId(bool) {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  // The map keeps big regions in ascending order. With regions 9 and 4 in big region 1 and region
  // 3 in big region 2, the tries run 4, 9, 3.
  std::map<int, std::vector<int>> byBigRegion;
  for (const Ref<GroundLock_tile>& row : GroundLock_tile::All()) {
    if (row->LockType == kWhiteTile || row->LockType == kPlaceholder || row->InstanceId != island)
      continue;
    byBigRegion[row->BigRegionId].push_back(row->RegionId);
  }
  for (auto& [bigRegion, regions] : byBigRegion) {
    std::ranges::sort(regions);
    for (const int region : regions) {
      // The two-argument overload does the glide. Simulation buildings are included here whatever
      // the caller passed, as the parameter is unnamed.
      if (SkipBuildingWithRegionId(region, true)) return true;
    }
  }
  return false;
}

bool SkipHelper::GotoTip(int regionId) {
  const Ref<GroundLock_tile> row = RegionRow(regionId);
  if (!row) return false;
  // The position must be exactly two whole numbers: "12_34" leads to cell (12, 34, 0), while "12"
  // or "12_34_0" gives false.
  const std::vector<std::string> parts = Split(row->coolDownTagPos, '_');
  if (parts.size() != 2) return false;
  const std::optional<int> x = TryParseInt(parts[0]);
  const std::optional<int> y = TryParseInt(parts[1]);
  if (!x || !y) return false;
  GlideAndPointBriefly({*x, *y, 0});
  return true;
}

bool SkipHelper::SkipBuildingWithUpgradeable(bool includeSimulation, bool tips) {
  const auto buildings =
      Injected<IBuildingDataModule>()->GetBuildingsWithUpgradeable(includeSimulation);
  if (buildings.empty()) {
    if (tips) skip_moves::TipKey(kNoSuchBuilding);
    return false;
  }
  std::vector<Ref<BuildingData>> affordable;
  for (const Ref<BuildingData>& building : buildings) {
    // The row key joins kind and level: cid 822101 at level 3 reads row 8221013.
    const Ref<BuildUpdate_data> row = BuildUpdate_data::Get(building->cid * 10 + building->level);
    // A building without a row, or whose cost has no "_", is not counted as affordable, yet it
    // stays in the full list used below.
    if (!row || !Contains(row->StuffList, "_")) continue;
    if (CanAfford(*row)) affordable.push_back(building);
  }
  // When nothing is affordable, all upgradeable buildings compete, so the player is still shown
  // one.
  std::vector<Ref<BuildingData>> candidates = affordable.empty() ? buildings : affordable;
  // The lowest level comes first, and the stable sort keeps the module's order among equals.
  std::ranges::stable_sort(candidates, {}, &BuildingData::level);
  const Ref<BuildingData>& first = candidates.front();
  // A position of (0, 0) is treated as not being on the map. Only the front candidate is looked
  // at, so the jump ends here without trying the next.
  if (first->x == 0 && first->y == 0) {
    skip_moves::NotPlacedTip(tips);
    return false;
  }
  skip_moves::GlideAndPoint(first->Cell(), ArrowSetting::BuildingSetting(0));
  return true;
}

}  // namespace thornvale
