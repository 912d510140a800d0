#pragma once

#include <vector>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The regions of every island, by the rows of GroundLock_tile: their cells and what opens them.
// An `id` is a row's key; a region id is unique only within its island.
class GroundLockCfg : public Singleton<GroundLockCfg> {
 public:
  using Rows = std::vector<Ref<GroundLock_tile>>;

  GroundLockCfg();

  // Kind by kind, in the order in which the table first names the kinds.
  Rows GetAll(int instanceId) const;
  Rows GetAll(int instanceId, CConst::GroundLockType tp) const;
  Rows GetAll(int instanceId, int tp) const;
  // These two give 0 when there is no such row.
  int GetInitGegionId(int instanceId, CConst::GroundLockType tp) const;
  int GetPk(int instanceId, int regionId) const;
  Ref<GroundLock_tile> GetCfgDataById(int id) const;
  Ref<GroundLock_tile> GetCfgDataById(int instanceId, int regionId) const;
  // The cells of a region; none for an unknown one.
  std::vector<Vec3i> Get(int id) const;
  std::vector<Vec3i> Get(int instanceId, int regionId) const;
  Vec3i GetTagCellPos(int id) const;
  Vec3i GetTagCellPos(int instanceId, int regionId) const;

  // Lays the regions that the map editor stored on the server over those of the table.
  void SyncDataFromServer(Ref<protos::SaveInitRegion_S> data);

 private:
  using LockTypeGroups = OrderedMap<int, Rows>;

  void Overlay(int instanceId, LockTypeGroups& groups, const protos::InitRegionBean& bean);

  Rows cfgs;
  OrderedMap<int, LockTypeGroups> _instanceGroups;
};

}  // namespace thornvale
