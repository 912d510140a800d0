#pragma once

#include <vector>

#include "core/container.h"
#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingEvent;
class IBigRegionDataModule;
class IRegionDataModule;

// A number for each cell of the map: 0 outside every region, CConst::UnlockTileId where the ground
// is open, and else the id of the region that locks it.
class LockMap {
 public:
  static bool Contains(int x, int y);
  // 0 outside the map.
  int operator()(int x, int y) const;
  int operator[](Vec3i cell) const { return (*this)(cell.x, cell.y); }
  void Set(Vec3i cell, int value);

 private:
  std::vector<int> _values;
};

// Knows which ground of the current island is locked, draws it, and opens each region when its
// condition is met. The bodies are in regions/lock_grid.cpp and regions/region_rules.cpp.
class WorldLockController : public EventSubscriber, public Singleton<WorldLockController> {
 public:
  using Cells = std::vector<Vec3i>;

  WorldLockController();

  void Init();
  void RefreshMap();
  // Builds the map anew, over several frames.
  Task<> RefreshLockGrid();
  void handleEvent(const EventObject& event) override;

  int InstanceId() const;
  const LockMap& GridLockMap() const { return _gridLockMap; }
  bool IsLockTile(Vec3i cell) const;
  bool IsUnGridTile(Vec3i cell) const { return _gridLockMap[cell] == 0; }
  // The GroundLock_tile key of the region that locks the cell, or 0.
  int GetTapRegionInfo(Vec3i cell) const;
  bool IsUnlockGround(int regionId) const;

  // The passed boss levels whose panel is still to show.
  bool HasUnLockPanel() const { return !listKillBoss.empty(); }
  const std::vector<int>& GetPassBossLevel() const { return listKillBoss; }
  void ClearLastUnLock() { listKillBoss.clear(); }

  void Save2LockMap(Vec3i cell, int lockId) { _gridLockMap.Set(cell, lockId); }
  // Draws the cell as locked by that region.
  void SetTile(Vec3i cell, int regionId);
  void SetTile(Vec3i cell, Ref<Ground_tile> row, int regionId);
  void SetTileUnlock(Vec3i cell, int tileType);
  void OnUnLockDataChangeEvent(const std::vector<int>& unlockRegions);
  void RefeshIslandTile(int islandId);

  // These ask the server to open the region, if its condition is met. An `id` is a row's key.
  bool UnlockLockGroup(int id);
  void RefreshLockGround();
  void TryRefreshTaskLockGround();
  void TryRefreshGuideLockGround(int regionId, Callback<> callBack);
  bool UnlockLevelLockGroup(int level, int id);

  // What would open if the building on the cells of `poslist` were gone.
  bool isCanUnlockLockGroup(int id, const Cells& poslist) const;
  std::vector<int> GetUnlockRegionIds(const Cells& poslist) const;
  bool isGetUnlockCloud(int repairid, const Cells& poslist) const;

  // Marks a tap on locked ground.
  void OnTileClick(Vec3i cell);
  std::vector<Handle<BuildingEvent>> GetAllBuildingByLockId(const Ref<GroundLock_tile>& row) const;

 private:
  using Rows = std::vector<Ref<GroundLock_tile>>;
  struct Rebuild;

  Rows Visible(Rows rows) const;
  Task<> DrawRegions(Ref<Rebuild> rebuild, Rows rows, int openBatch, int lockedBatch);
  bool MayOpen(const Ref<GroundLock_tile>& row, int lockType) const;
  int LockIdAt(Vec3i cell) const;

  Injected<IRegionDataModule> RegionDataModule;
  Injected<IBigRegionDataModule> BigRegionDataModule;
  LockMap _gridLockMap;
  Rows _gridLockCfgDatas;
  Rows _guideLockCfgDates;
  Rows _taskLockCfgDates;
  std::vector<int> listKillBoss;
};

}  // namespace thornvale
