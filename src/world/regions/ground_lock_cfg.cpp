/*
 * Holds the region rows twice, as one flat list for lookups by key and as groups by island and
 * lock kind for listing. Both refer to the same row objects, so a field changed through one is
 * seen through the other. SyncDataFromServer relies on this when it lays the server's regions over
 * the current island's rows, and moves a row between groups when its kind changes. The lookups
 * scan the flat list from the front and answer an unknown region with null, zero or an empty list.
 */
#include "world/regions/ground_lock_cfg.h"

#include <algorithm>

#include "core/container.h"
#include "core/log.h"
#include "instances/instance_data_module.h"
#include "protos/map_tools.h"
#include "tables/GroundLock.h"
#include "ui/common/tip.h"
#include "util/cells.h"

namespace thornvale {

GroundLockCfg::GroundLockCfg()
    : cfgs(GroundLock_tile::All().begin(), GroundLock_tile::All().end()) {
  for (const Ref<GroundLock_tile>& row : cfgs) {
    _instanceGroups[row->InstanceId][row->LockType].push_back(row);
    Log::Debug("{0} {1} {2} {3}", row->InstanceId, row->RegionId, row->LockType, row->LockParam);
  }
}

GroundLockCfg::Rows GroundLockCfg::GetAll(int instanceId) const {
  Rows all;
  if (const LockTypeGroups* groups = _instanceGroups.Find(instanceId)) {
    for (const auto& [type, rows] : *groups) all.insert(all.end(), rows.begin(), rows.end());
  }
  return all;
}

GroundLockCfg::Rows GroundLockCfg::GetAll(int instanceId, CConst::GroundLockType tp) const {
  return GetAll(instanceId, static_cast<int>(tp));
}

GroundLockCfg::Rows GroundLockCfg::GetAll(int instanceId, int tp) const {
  const LockTypeGroups* groups = _instanceGroups.Find(instanceId);
  return groups ? groups->GetOr(tp) : Rows();
}

// The first row of that kind in table order decides.
int GroundLockCfg::GetInitGegionId(int instanceId, CConst::GroundLockType tp) const {
  const Rows rows = GetAll(instanceId, tp);
  return rows.empty() ? 0 : rows.front()->RegionId;
}

int GroundLockCfg::GetPk(int instanceId, int regionId) const {
  const Ref<GroundLock_tile> row = GetCfgDataById(instanceId, regionId);
  return row ? row->ID : 0;
}

Ref<GroundLock_tile> GroundLockCfg::GetCfgDataById(int id) const {
  const auto found = std::ranges::find_if(cfgs, [&](const auto& row) { return row->ID == id; });
  return found == cfgs.end() ? nullptr : *found;
}

Ref<GroundLock_tile> GroundLockCfg::GetCfgDataById(int instanceId, int regionId) const {
  const auto found = std::ranges::find_if(cfgs, [&](const auto& row) {
    return row->InstanceId == instanceId && row->RegionId == regionId;
  });
  return found == cfgs.end() ? nullptr : *found;
}

// Parses TilePos anew at each call, so cells that the server has overlaid are seen at once;
// callers with a loop should keep the result.
std::vector<Vec3i> GroundLockCfg::Get(int id) const {
  const Ref<GroundLock_tile> row = GetCfgDataById(id);
  return row && !row->TilePos.empty() ? Str2V3IntList(row->TilePos) : std::vector<Vec3i>();
}

std::vector<Vec3i> GroundLockCfg::Get(int instanceId, int regionId) const {
  return Get(GetPk(instanceId, regionId));
}

Vec3i GroundLockCfg::GetTagCellPos(int id) const {
  const Ref<GroundLock_tile> row = GetCfgDataById(id);
  // A missing row or tag gives cell 0,0, which a caller cannot tell from a real tag of "0_0".
  if (!row || row->coolDownTagPos.empty()) return Vec3i(0);
  try {
    const std::vector<std::string> parts = Split(row->coolDownTagPos, '_');
    // "12_7" gives {12, 7, 0}. A text with a single part makes at(1) throw, and the error is
    // thrown again with the id in it.
    return {ParseInt(parts.at(0)), ParseInt(parts.at(1)), 0};
  } catch (const std::exception& error) {
    throw std::runtime_error(Format(
        "Get ground lock cool down tag pos error. id : '{0}'  exception : {1} ", id, error.what()));
  }
}

Vec3i GroundLockCfg::GetTagCellPos(int instanceId, int regionId) const {
  return GetTagCellPos(GetPk(instanceId, regionId));
}

void GroundLockCfg::SyncDataFromServer(Ref<protos::SaveInitRegion_S> data) {
  const int instanceId = Injected<IInstanceDataModule>()->InstanceId();
  LockTypeGroups* groups = _instanceGroups.Find(instanceId);
  // Only the island that the player is on is overlaid; without data, or without rows for that
  // island, the table stands.
  if (!data || !groups) return;
  for (const auto& bean : data->initRegionBean) Overlay(instanceId, *groups, *bean);
}

void GroundLockCfg::Overlay(int instanceId, LockTypeGroups& groups,
                            const protos::InitRegionBean& bean) {
  const auto isRegion = [&](const Ref<GroundLock_tile>& row) {
    return row->InstanceId == instanceId && row->RegionId == bean.regionId;
  };
  const auto take = [&](const Ref<GroundLock_tile>& row) {
    row->LockParam = bean.lockParam;
    row->TilePos = bean.tilePos;
    row->LockType = bean.lockType;
  };
  // Searched from the back, so if a region has several rows the last one decides the old kind,
  // while GetCfgDataById returns the first.
  const auto last = std::find_if(cfgs.rbegin(), cfgs.rend(), isRegion);
  if (last == cfgs.rend()) {
    return Log::Error("GroundLock_tile is null tableItem not found{0}", bean.regionId);
  }
  // Must be looked up before take() runs, because the groups are keyed by the kind that the row
  // still has and take() overwrites it.
  Rows* group = groups.Find((*last)->LockType);
  const bool isHeld = group && std::ranges::any_of(*group, isRegion);
  if ((*last)->LockType == bean.lockType) {
    if (!group) return;
    if (!isHeld) Tip::T(Format("{0}区域前后端不一致,需要导表", bean.regionId));
    // The kind stays the same, so each row of the region is rewritten in place and the group keeps
    // its order.
    for (const Ref<GroundLock_tile>& row : *group) {
      if (isRegion(row)) take(row);
    }
    return;
  }
  if (!isHeld) return Log::Error("GroundLock_tile is null{0}", bean.regionId);
  const auto moved = std::ranges::find_if(*group, isRegion);
  // The kinds differ here, so the target is another list and adding to it leaves `moved` valid.
  // The erase must come last, as it ends the use of that iterator. A region going from kind 2 to
  // kind 3 lands at the end of list 3.
  take(*moved);
  if (Rows* target = groups.Find(bean.lockType)) target->push_back(*moved);
  group->erase(moved);
}

}  // namespace thornvale
