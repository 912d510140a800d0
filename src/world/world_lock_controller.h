#pragma once

#include <map>
#include <vector>

#include "core/constants/c_const.h"
#include "core/container.h"
#include "core/event_subscriber.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingEvent;
class IBigRegionDataModule;
class IMainTaskModule;
class IRegionDataModule;
class World;

// A number for each cell of the map: 0 outside every region, CConst::UnlockTileId where the ground
// is open, and else the id of the region that locks it.
class LockMap {
 public:
  static constexpr int Width = 700;
  static constexpr int Height = 700;

  static bool Contains(int x, int y) { return x >= 0 && x < Width && y >= 0 && y < Height; }
  // 0 outside the map.
  int operator()(int x, int y) const;
  int operator[](Vec3i cell) const { return (*this)(cell.x, cell.y); }
  // Outside the map, nothing.
  void Set(Vec3i cell, int value);

 private:
  std::vector<int> _values = std::vector<int>(Width * Height, 0);
};

// Knows which ground of the current island is locked, draws it, and opens each region when its
// condition is met. The bodies are in regions/lock_grid.cpp and regions/region_rules.cpp.
// A cell outside the map is locked and belongs to no region.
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
  // The region of the island's white start ground.
  int WhiteRegionId() const { return _whiteCfgRegionId; }
  bool IsLockTile(Vec3i cell) const { return _gridLockMap[cell] != CConst::UnlockTileId; }
  bool IsUnGridTile(Vec3i cell) const { return _gridLockMap[cell] == 0; }
  // The GroundLock_tile key of the region that locks the cell, or 0.
  int GetTapRegionInfo(Vec3i cell) const;
  bool IsUnlockGround(int regionId) const;

  // The passed boss levels whose panel is still to show.
  bool HasUnLockPanel() const { return !listKillBoss.empty(); }
  const std::vector<int>& GetPassBossLevel() const { return listKillBoss; }
  void ClearLastUnLock() { listKillBoss.clear(); }
  // Whether the passed boss level ends its chain.
  bool IsLastBoss(int passLevel) const;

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

  // Marks a tap on locked ground, or offers the land for sale under it.
  void OnTileClick(Vec3i cell);

  // The developer's layout editor keeps here its working copy of the regions' key cells, the
  // zones' conditions and the tasks that open zones, seeded from the table at each rebuild; the
  // unlock rules read the table, never this. The bodies are in regions/lock_key_points.cpp.
  enum class UnlockPointType { TaskUnlock = 2, InitialZone = 4, Point = 7 };
  struct KeyPoint {
    int InstanceId = 0;
    int UnlockType = 0;
    // A Point's LockParam, or a task.
    std::string UnlockValue;
    // The region id, 10000 and up.
    int UnlockZoneId = 0;
    int X = 0;
    int Y = 0;

    bool operator==(const KeyPoint&) const = default;
  };
  // The lock layer's markers or texts, by the cell's "(x, y)".
  using Markers = OrderedMap<std::string, Handle<Node>>;

  // A cell as "(x, y)".
  static std::string GetLockPointString(int x, int y);
  static std::string GetLockPointString(Vec3i cell) { return GetLockPointString(cell.x, cell.y); }

  // A zone's condition: "" none, "|" any of its key cells, "&" all of them.
  void AddZoneUnlockConditoin(int zoneId, const std::string& condition);
  void UpdateZoneUnlockConditoin(int zoneId, const std::string& condition);
  void DeleteZoneUnlockConditoin(int zoneId);
  std::string GetZoneUnlockConditoin(int zoneId) const;
  bool IsExistZoneUnlockConditoin(int zoneId) const;
  const OrderedMap<int, OrderedMap<int, std::string>>& GetAllZoneUnlcok() const {
    return mZoneUnlockConditinDict;
  }
  void InitialGrid(const std::vector<Ref<GroundLock_tile>>& rows);
  void UpdateUnlockCondition();

  void AddKeyPoint(const KeyPoint& kp);
  void DeleteKeyPoint(const KeyPoint& kp);
  void DeleteKeyPointByRegionId(int regionId);
  KeyPoint GetKeyPoint(Vec3i cell) const;
  std::vector<KeyPoint> GetKeyPointByZoneId(int instanceId, int zoneId) const;
  int GetKeyPointCountByZoneId(int instanceId, int zoneId) const;
  const std::vector<KeyPoint>& GetAllKeyPoint() const { return mTempKeyPointDict; }
  void InitalKeyPoint();
  // Whether the cell is a key cell of the current island's regions.
  bool RefreshGroundLockInInstanceByPos(Vec3i cell) const;
  KeyPoint GetUnlockTileInfoByPos(Vec3i cell);

  void AddUnlockTask(int instanceId, int regionId, const std::string& value);
  void DeleteUnlockTask(int regionId);
  std::string GetUnlockTask(int instanceId, int regionId) const;
  void InitalTaskPoint();

  // The editor's marks on the lock layer.
  void ShowKeyPointOnWord();
  void ImportLockPoint(Vec3i cell, const Markers& games, int regionId);
  void ShowTaskPointOnWord(int x, int y);
  void ImportLockTask(Vec3i cell, const Markers& games, const std::string& task);
  void RefreshLockLayer();
  void ShowTileKeyPoint(int x, int y);
  void EditorFillTile(const std::string& zoneId);
  // The lock layer's "Keypoint" markers by cell; `hide` hides them and their texts on the way.
  static Markers KeyPointMarkers(bool hide);
  // The lock layer's children, one a locked cell, each labelled "n|(x, y)" with its region's
  // index n, and the parts of a child's label.
  static std::vector<Handle<Node>> LockLayerCells();
  static std::vector<std::string> LabelOf(const Handle<Node>& cell);
  std::vector<Handle<BuildingEvent>> GetAllBuildingByLockId(const Ref<GroundLock_tile>& row) const;

 private:
  using Rows = std::vector<Ref<GroundLock_tile>>;
  // The key cells of a grid-unlock region; with `allOf` every one must be clear, else any.
  struct KeyCells {
    bool allOf = false;
    Cells cells;
  };

  int GetAllCount(const Rows& rows) const;
  int GetProgressAllCount() const;
  bool IsNormalAccount() const;
  Rows Visible(Rows rows) const;
  Task<> OpenWhiteGround();
  Task<> DrawRegions(Rows rows, int openBatch, int lockedBatch);
  Task<> CountCell(int batch);
  bool MayOpen(const Ref<GroundLock_tile>& row, CConst::GroundLockType type) const;
  int LockIdAt(Vec3i cell) const;
  const KeyCells& GetKeyCells(const Ref<GroundLock_tile>& row) const;
  // Whether a building of that id holds a key cell shut.
  static bool IsCanLockTile(int buildingId);
  bool IsKeyCellClear(const Ref<GroundLock_tile>& row, const KeyCells& keys) const;
  bool IsKeyCellClearWithout(const Ref<GroundLock_tile>& row, const KeyCells& keys,
                             const Cells& removed) const;
  void Open(const Ref<GroundLock_tile>& row, Callback<> callBack = {});
  void ShowUnreachableMarker();
  // The key cells of a LockParam by the joiner rule: "|" any, else "&" all.
  static std::vector<std::string> KeyCellItems(const std::string& lockParam, bool& allOf);
  static std::optional<Vec3i> ReadKeyCell(const std::string& item);
  void SeedEditorData();
  // The small cross of an unreachable tap, for that long at that point.
  static int ShowMarker(Vec3 point, float seconds);

  Injected<IRegionDataModule> RegionDataModule;
  Injected<IBigRegionDataModule> BigRegionDataModule;
  Injected<IMainTaskModule> MainTaskModule;
  Handle<World> _world;
  LockMap _gridLockMap;
  Rows _whiteCfgDatas;
  int _whiteCfgRegionId = 0;
  Rows _gridLockCfgDatas;
  Rows _guideLockCfgDates;
  Rows _taskLockCfgDates;
  Rows _buyLockCfgDatas;  // Regions for sale, drawn like the others until they are bought.
  std::vector<int> listKillBoss;
  mutable std::map<int, KeyCells> _cacheUnlockTileDict;  // Parsed once a row.
  int _cellCount = 0;
  int _progress = 0;
  int _progressTotal = 0;
  int _markerEntity = 0;
  std::vector<KeyPoint> mTempKeyPointDict;
  std::vector<KeyPoint> mTempDeleteKeyPointDict;
  OrderedMap<int, OrderedMap<int, std::string>> mZoneUnlockConditinDict;
  OrderedMap<std::string, std::string> mTempUnlockTaskDict;
};

}  // namespace thornvale
