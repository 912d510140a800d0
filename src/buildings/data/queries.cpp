// The questions that features ask about the records.

#include "buildings/building_data_module_impl.h"
#include "buildings/building_lock_cfg.h"
#include "buildings/building_utils.h"
#include "buildings/home_buildings.h"
#include "core/constants/c_const.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "player/user_data_module.h"
#include "tables/Build.h"
#include "tables/BuildUpdate.h"
#include "tables/BuildingLock.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "util/string_extension.h"
#include "util/world_util.h"
#include "world/islands/island_const.h"
#include "world/world_lock_controller.h"

namespace thornvale {
namespace {

constexpr int kCottage = static_cast<int>(CConst::BuildingIds::GrandpaCottage);
constexpr int kPlaceholderLock = 99;

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

// Gives null both for a missing row and for a lock of another type, so callers have a single test
// to make.
Ref<BuildingLock_tile> LockOfType(int cid, BuildingLockType type) {
  const auto lock = BuildingLock_tile::Get(cid);
  return lock && BuildingLockType{lock->type} == type ? lock : nullptr;
}

// Compares the ids of the parsed entries, so an amount that happens to equal the id does not
// match.
bool Names(const std::string& assetsText, int id) {
  return std::ranges::count(CovertToMultAssets(assetsText), id, &AssetsEntry::id) > 0;
}

// The cells, as "x_y", that each ground lock of the current island names.
std::vector<std::vector<std::string>> CellsOfGroundLocks() {
  const int island = Injected<IInstanceDataModule>()->InstanceId();
  std::vector<std::vector<std::string>> locks;
  for (const auto& row : GroundLock_tile::All()) {
    if (row->InstanceId != island || row->LockType == CConst::GroundLockType::WhiteTile ||
        row->LockType == kPlaceholderLock)
      continue;
    // A lock without parameters is known by the single cell of its cooldown tag. Otherwise the
    // cells are split at the bars: "4_5|4_6" gives "4_5" and "4_6".
    locks.push_back(row->LockParam.empty() ? std::vector{row->coolDownTagPos}
                                           : Split(row->LockParam, '|'));
  }
  return locks;
}

// Both walks stop where the table leads back into the chain.
void FindNextRepairBuilding(Ref<BuildingLock_tile> row, std::vector<int>& chain) {
  while (row->repairBuild > 0) {
    const int next = row->repairBuild;
    row = BuildingLock_tile::Get(next);
    if (!row) {
      if (Build_buliding::Get(next)) chain.push_back(next);
      return;
    }
    if (!LockOfType(next, BuildingLockType::Repair) || std::ranges::count(chain, next) > 0) return;
    chain.push_back(next);
  }
  Log::Debug("Error BuildingLock tile. id:{0}", row->ID);
}

// Walks backwards and puts each predecessor at the front, which keeps the chain in repair order.
// The queried building's place therefore moves, and IsLinkBuilding looks it up only afterwards.
void FindPreRepairBuilding(Ref<BuildingLock_tile> row, std::vector<int>& chain) {
  while (row->BeforeBuild > 0) {
    row = BuildingLock_tile::Get(row->BeforeBuild);
    if (!row || std::ranges::count(chain, row->ID) > 0) return;
    chain.insert(chain.begin(), row->ID);
  }
}

int VigorOfRow(int id) {
  const auto row = BuildUpdate_data::Get(id);
  return row ? row->ExtraVig : 0;
}

}  // namespace

// The shared filter behind most lookups by property. Results follow the order of buildingDatas, on
// which the callers that take the first hit depend. The test comes first, so the simulation lookup
// is made just for records that pass it.
BuildingList BuildingDataModuleImpl::Select(
    bool isContainSimulation, const std::function<bool(const BuildingData&)>& test) const {
  BuildingList found;
  for (const auto& [sid, record] : buildingDatas) {
    if (test(*record) && (isContainSimulation || !IsSimulationBuilding(sid)))
      found.push_back(record);
  }
  return found;
}

Ref<BuildingData> BuildingDataModuleImpl::GetBuilding(const std::string& sid) const {
  return buildingDatas.GetOr(sid);
}

Ref<BuildingData> BuildingDataModuleImpl::GetBuilding(Vec3i cellPos) const {
  // The edit mode moves records ahead of the server, which leaves their old cells in the index.
  const auto found = _buildingMap.find(cellPos);
  if (found == _buildingMap.end()) return nullptr;
  const Ref<BuildingData>& record = found->second;
  // An index entry counts only if the record still stands on that cell and is still the one filed
  // under its sid. This rejects entries left behind by a move as well as records since removed or
  // replaced.
  return record->Cell() == cellPos && GetBuilding(record->sid) == record ? record : nullptr;
}

Ref<BuildingData> BuildingDataModuleImpl::GetBuildingBySid(const std::string& sid,
                                                           bool isContainSimulation) const {
  return isContainSimulation || !IsSimulationBuilding(sid) ? GetBuilding(sid) : nullptr;
}

BuildingList BuildingDataModuleImpl::GetBuildingsByCid(int cid, bool isContainSimulation) const {
  return Select(isContainSimulation, [cid](const BuildingData& b) { return b.cid == cid; });
}

// Several buildings can share a cid; the first in record order is given, or null when there is
// none.
Ref<BuildingData> BuildingDataModuleImpl::GetBuildingByCid(int cid,
                                                           bool isContainSimulation) const {
  const BuildingList found = GetBuildingsByCid(cid, isContainSimulation);
  return found.empty() ? nullptr : found.front();
}

// An id without a ground row gives an empty list, even if records carry it as their cid.
BuildingList BuildingDataModuleImpl::GetBuildingsWithID(int ID, bool isContainSimulation) const {
  return Ground_tile::Get(ID) ? GetBuildingsByCid(ID, isContainSimulation) : BuildingList();
}

std::vector<std::string> BuildingDataModuleImpl::GetSidsByCid(int cid,
                                                              bool isContainSimulation) const {
  std::vector<std::string> sids;
  for (const auto& record : GetBuildingsByCid(cid, isContainSimulation))
    sids.push_back(record->sid);
  return sids;
}

std::vector<Vec3i> BuildingDataModuleImpl::GetAllCellPosByCid(int cid,
                                                              bool isContainSimulation) const {
  std::vector<Vec3i> cells;
  for (const auto& record : GetBuildingsByCid(cid, isContainSimulation))
    cells.push_back(record->Cell());
  return cells;
}

Vec3i BuildingDataModuleImpl::GetCellPosByCid(int cid, bool isContainSimulation) const {
  const auto record = GetBuildingByCid(cid, isContainSimulation);
  // Without such a building the answer is (0, 0, 0), which cannot be told from a real cell; ask
  // IsHaveBuilding where the difference matters.
  return record ? record->Cell() : Vec3i(0);
}

int BuildingDataModuleImpl::GetBuildingCount(int cid, bool isContainSimulation) const {
  return static_cast<int>(GetBuildingsByCid(cid, isContainSimulation).size());
}

bool BuildingDataModuleImpl::IsHaveBuilding(int cid, bool isContainSimulation) const {
  return GetBuildingCount(cid, isContainSimulation) > 0;
}

// Keeps one list per tag, so that the table is not searched on each call. The lists hold records
// found earlier, so code that adds or removes records or changes a cid must call
// ClearCacheBuildingsByTagId, as EditDialogUpdateBuilding does.
BuildingList BuildingDataModuleImpl::GetBuildingsByTag(int buildingTag, bool isContainSimulation) {
  const auto& rows = Ground_tile::All();
  const Ref<Ground_tile> firstRow = rows.empty() ? nullptr : rows.front();
  // A different first row or row count tells that the table was loaded anew, which makes the
  // cached lists worthless.
  if (firstRow != _tagConfigFirstRow || rows.size() != _tagConfigCount) {
    ClearCacheBuildingsByTagId();
    _tagConfigFirstRow = firstRow;
    _tagConfigCount = rows.size();
  }
  if (!mCheckResultDict.contains(buildingTag)) {
    // The cached list includes the simulation buildings, so one entry serves both values of the
    // flag.
    mCheckResultDict[buildingTag] = Select(true, [buildingTag](const BuildingData& b) {
      const auto row = Ground_tile::Get(b.cid);
      return row && WorldUtility::ContainsTags(row, buildingTag);
    });
  }
  // This is a copy: the filter below must not remove records from the cached list. Filtering at
  // this point also uses the building's present state rather than the one at caching time.
  BuildingList found = mCheckResultDict.at(buildingTag);
  if (!isContainSimulation)
    std::erase_if(found, [this](const auto& b) { return IsSimulationBuilding(b->sid); });
  return found;
}

const BuildingMap& BuildingDataModuleImpl::GetAllBuildingDates() const { return buildingDatas; }

BuildingList BuildingDataModuleImpl::GetAllBuildingDates(bool isSimulationBuilding) const {
  return Select(true, [&](const BuildingData& b) {
    return IsSimulationBuilding(b.sid) == isSimulationBuilding;
  });
}

BuildingList BuildingDataModuleImpl::GetAllOnSceneBuildings() const {
  return Select(false, [](const BuildingData& b) { return (b.x != 0 && b.y != 0) || b.isIdle; });
}

BuildingList BuildingDataModuleImpl::GetAllIslandBuilding() const {
  return Select(true, [](const BuildingData& b) {
    // A sid that is not a number counts as 0 in this comparison.
    return TryParseInt(b.sid).value_or(0) >= IslandConst::IsLandBuildingSid_Min;
  });
}

// An unknown sid is not a simulation building, and neither is sid "0", whatever its state.
bool BuildingDataModuleImpl::IsSimulationBuilding(const std::string& sid) const {
  const auto* record = buildingDatas.Find(sid);
  return record && sid != "0" && (*record)->BuildingState == BuildingData::kSimulationState;
}

int BuildingDataModuleImpl::GetSimulationBuildingCount(int cid) const {
  // The two counts differ by exactly the simulation buildings: 5 with them and 3 without them
  // gives 2.
  return GetBuildingCount(cid, true) - GetBuildingCount(cid, false);
}

// Without sorting, the first match in record order is given. With it, buildings on unlocked ground
// are left out and the one in the region with the lowest number comes first. Null means that no
// match remains.
Ref<BuildingData> BuildingDataModuleImpl::GetSimulationSidBuildingByCid(int cid,
                                                                        bool sortByGround) const {
  BuildingList found = Select(
      true, [&](const BuildingData& b) { return b.cid == cid && IsSimulationBuilding(b.sid); });
  if (sortByGround) {
    const auto region = [](const Ref<BuildingData>& b) {
      return WorldLockController::Instance().GridLockMap()[b->Cell()];
    };
    std::erase_if(found, [&](const auto& b) { return region(b) == CConst::UnlockTileId; });
    std::ranges::sort(found, {}, region);
  }
  return found.empty() ? nullptr : found.front();
}

BuildingList BuildingDataModuleImpl::GetBuildingsWithExpendID(int ID,
                                                              bool isContainSimulation) const {
  // The currency cost is read from another column than the repair cost of the next method, so the
  // lock's type decides which of the two finds a building.
  return Select(isContainSimulation, [ID](const BuildingData& b) {
    const auto lock = LockOfType(b.cid, BuildingLockType::Currency);
    return lock && Names(lock->expend, ID);
  });
}

BuildingList BuildingDataModuleImpl::GetBuildingsWithRepairExpendID(
    int ID, bool isContainSimulation) const {
  return Select(isContainSimulation, [ID](const BuildingData& b) {
    const auto lock = LockOfType(b.cid, BuildingLockType::Repair);
    return lock && Names(lock->OnSceneBuildingRepairExpend, ID);
  });
}

BuildingList BuildingDataModuleImpl::GetBuildingsWithUpgradeable(bool isContainSimulation) const {
  return Select(isContainSimulation, [](const BuildingData& b) {
    return BuildUpdate_data::Get(b.UpgradeRowId()) != nullptr;
  });
}

BuildingList BuildingDataModuleImpl::GetBuildingsWithProduction() const {
  return Select(true, [](const BuildingData& b) { return Build_buliding::Get(b.cid) != nullptr; });
}

BuildingList BuildingDataModuleImpl::GetBuildingsWithLockType(int lockType,
                                                              bool isContainSimulation) const {
  return Select(isContainSimulation, [lockType](const BuildingData& b) {
    return LockOfType(b.cid, BuildingLockType{lockType}) != nullptr;
  });
}

BuildingList BuildingDataModuleImpl::GetFactoryBuildings() const {
  return Select(false, [](const BuildingData& b) {
    const auto row = Ground_tile::Get(b.cid);
    return row && row->TapBehviour == CConst::BuildingTapBehaviour::Plant;
  });
}

BuildingList BuildingDataModuleImpl::GetBuildingsWithGroundLock(bool isContainSimulation) const {
  // This local copy of the locks is used up during the walk, so the order of the records decides
  // which building a lock goes to.
  auto locks = CellsOfGroundLocks();
  BuildingList found;
  for (const auto& [sid, record] : buildingDatas) {
    if (!isContainSimulation && IsSimulationBuilding(sid)) continue;
    const std::string cell = Format("{0}_{1}", record->x, record->y);
    const auto lock = std::ranges::find_if(
        locks, [&](const auto& cells) { return std::ranges::count(cells, cell) > 0; });
    // A lock of several cells stays in the list and can bring in one building for each of its
    // cells.
    if (lock == locks.end()) continue;
    found.push_back(record);
    // A lock of one cell claims one building.
    if (lock->size() == 1) locks.erase(lock);
  }
  return found;
}

// The last level has NextId 0 and cannot be raised. An id without a row also gives false, so
// callers may pass the row id of a building that has no levels.
bool BuildingDataModuleImpl::isCanUpLev(int levelId) {
  const auto row = BuildUpdate_data::Get(levelId);
  return row && row->NextId != 0 && PlayerLevel() >= row->NeedPeoLev;
}

BuildingList BuildingDataModuleImpl::GetAllBuildUpDates() const {
  return Select(false, [](const BuildingData& b) {
    // The cottage is left out even when it could be raised, and so are buildings in storage.
    return !b.isIdle && b.cid != kCottage && isCanUpLev(b.UpgradeRowId());
  });
}

// Gives the chain, the building's index in it and the index of the last one. If 10 leads to 11, 11
// to 12, and 9 comes before 10, the query for 10 first builds 10, 11, 12 and then puts 9 in front:
// index 1, last index 3. A cid of zero or less throws; a chain of one building counts as no link.
RepairChain BuildingDataModuleImpl::IsLinkBuilding(int cid) const {
  if (cid <= 0) throw std::invalid_argument("Cid less and equal 0");
  const auto row = BuildingLock_tile::Get(cid);
  if (!row || row->repairBuild <= 0) return {};
  std::vector<int> chain = {cid};
  FindNextRepairBuilding(row, chain);
  FindPreRepairBuilding(row, chain);
  if (chain.size() < 2) return {};
  const auto position = std::ranges::find(chain, cid) - chain.begin();
  return {true, static_cast<int>(position), static_cast<int>(chain.size()) - 1, chain};
}

// The item comes as text, but an entry is matched by its id: item 12 is not the 12 coins of
// "0_1_12", nor item 120.
Ref<BuildingLock_tile> BuildingDataModuleImpl::GetBuildingLockTileByReward(
    const std::string& itemId, bool levelLimit) const {
  const std::optional<int> item = TryParseInt(itemId);
  if (!item) return nullptr;
  for (const auto& row : BuildingLock_tile::All()) {
    if (!HasEntryOf(row->reward, *item)) continue;
    // The first fitting row in table order is given. With levelLimit, rows above the player's
    // level are skipped and the search goes on, so a later row can still answer.
    if (!levelLimit || row->repairNeedLevel <= PlayerLevel()) return row;
  }
  return nullptr;
}

std::optional<int> BuildingDataModuleImpl::GetBuildingCid(const std::string& sid) const {
  const auto building = GetBuilding(sid);
  return building ? std::optional(building->cid) : std::nullopt;
}

Vec3 BuildingDataModuleImpl::GetBuildingCenterWorldPos(Vec3i cell, int buildingId) const {
  return BuildingUtils::GetBuildingCenterWorldPos(cell, buildingId);
}

// The cap is the player's, set by the cottage at home: another island's map has no cottage of its
// own, and there the cottage counts as it was left at home.
int BuildingDataModuleImpl::GetMaxVigor() const {
  const auto cottage = GetBuildingByCid(kCottage, true);
  // A cottage on this map settles the answer, even if its upgrade row is missing and the cap
  // becomes 0. The state left at home is asked for only when the map has none.
  if (cottage) return VigorOfRow(cottage->UpgradeRowId());
  const auto atHome = HomeBuildingAsLeft(kCottage);
  return atHome ? VigorOfRow(atHome->UpgradeRowId()) : 0;
}

// Gives the cap at the cottage's upgrade row shifted by offset, and the cap of the row after it.
// The second is 0 at the last level. Unlike GetMaxVigor, this needs the cottage on the current map
// and otherwise logs an error and returns default caps.
VigorCaps BuildingDataModuleImpl::GetVigors(int offset) const {
  constexpr const char* kName = "BuildingDataModuleImpl";
  const auto cottage = GetBuildingByCid(kCottage, true);
  if (!cottage) {
    Log::Error("{0}.GetVigor() buildingCid={1}, buildingData is null", kName, kCottage);
    return {};
  }
  const int id = cottage->UpgradeRowId() + offset;
  const auto row = BuildUpdate_data::Get(id);
  if (!row) {
    Log::Error("{0}.GetVigor() buildingCid={1}, updateID={2}, updateData is null", kName, kCottage,
               id);
    return {};
  }
  // The next row is reached through NextId and not by adding 1, so the ids of successive levels
  // need not be adjacent here.
  return {row->ExtraVig, row->NextId == 0 ? 0 : VigorOfRow(row->NextId)};
}

void BuildingDataModuleImpl::SetCurClickBuildEvent(Handle<BuildingEvent> be) {
  mCurClickBuilding = be;
}
Handle<BuildingEvent> BuildingDataModuleImpl::GetCurClickBuildEvent() const {
  return mCurClickBuilding;
}

}  // namespace thornvale
