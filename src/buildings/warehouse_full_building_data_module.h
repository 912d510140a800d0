/*
 * Keeps the buildings whose goods found no room in the warehouse, one object for each building
 * sid. UpdateData turns synced entries with a status other than 0 into read-only objects and files
 * them in the map, which both Get lookups read. ClearAllData and ShutDown empty that map, whatever
 * the argument.
 */
#pragma once

#include <string>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/map_records.h"

namespace thornvale {

// A building that holds goods for which the warehouse had no room.
class WareHouseFullBuilding : public RefCounted {
 public:
  explicit WareHouseFullBuilding(const protos::WareHouseFullBuilding& entry)
      : Cid(entry.buildingCid),
        Sid(entry.buildingSid),
        CellPos(entry.x, entry.y, 0),
        Assets(entry.assets) {}

  const int Cid;
  const std::string Sid;
  // The third coordinate is set to 0, so a lookup by cell finds the building only if the cell
  // passed in has 0 there too.
  const Vec3i CellPos;
  const std::vector<Ref<protos::Assets>> Assets;
};

class IWareHouseFullBuildingDataModule {
 public:
  virtual ~IWareHouseFullBuildingDataModule() = default;

  // Null when there is none.
  virtual Ref<WareHouseFullBuilding> Get(Vec3i cellPos) const = 0;
  virtual Ref<WareHouseFullBuilding> Get(const std::string& sid) const = 0;
};

class WareHouseFullBuildingDataModuleImpl
    : public SyncNetSystemDataModuleListGeneric<protos::WareHouseFullBuilding>,
      public IWareHouseFullBuildingDataModule {
 public:
  Ref<WareHouseFullBuilding> Get(Vec3i cellPos) const override {
    for (const auto& [sid, building] : _allWareHouseFullBuildings) {
      if (building->CellPos == cellPos) return building;
    }
    return nullptr;
  }
  Ref<WareHouseFullBuilding> Get(const std::string& sid) const override {
    return _allWareHouseFullBuildings.GetOr(sid);
  }

  void ClearAllData(bool) override { ShutDown(); }
  void ShutDown() override { _allWareHouseFullBuildings.clear(); }

 private:
  void UpdateData(const std::vector<Ref<protos::WareHouseFullBuilding>>& entries, bool) override {
    for (const auto& entry : entries) {
      // A newer entry for the same sid replaces the whole object; a Ref handed out earlier keeps
      // the old values.
      if (entry->status != 0)
        _allWareHouseFullBuildings[entry->buildingSid] = MakeRef<WareHouseFullBuilding>(*entry);
    }
  }

  OrderedMap<std::string, Ref<WareHouseFullBuilding>> _allWareHouseFullBuildings;
};

}  // namespace thornvale
