#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/constants/c_const_enums.h"
#include "protos/fwd.h"
#include "ui/base_item.h"
#include "util/multi_dictionary.h"

namespace engine {
class IsoGrid;
class RuleTile;
class TileAsset;
class TileMap;
}  // namespace engine

namespace thornvale {

class BuildingData;
class BuildingEvent;
class BuildingModel;
class IGeneralRoad;
struct Ground_tile;
struct TileData;
struct TileLayerData;

// The map of the island on show: its grid, its layers of tiles and what stands on each cell. A
// Vec3i is a cell and a Vec3 a world position. The bodies are in map/, a file for each section.
class World : public baseObject {
 public:
  using Layer = CConst::TileMapType;
  using TileRow = Ref<Ground_tile>;
  using Cells = std::vector<Vec3i>;
  using RoadList = std::map<int, std::map<int, int>>;
  enum class GridOptionType { add, remove };

  static constexpr int Width = 700;
  static constexpr int Height = 700;

  // Short for WorldController::Instance()->WorldMap; null before the first island.
  static Handle<World> Current();

  World();
  ~World() override;

  // The life cycle.
  void Initialize();
  Task<> RefreshWorld();
  void Ready();
  void BindAllEvent();
  // Drawn from another player's records, as on a visit or in the showroom, until the next island
  // is drawn: an answer about the player's own buildings that comes meanwhile has nothing to draw.
  bool showsAnotherPlayersIsland = false;
  void Dispose();
  void handleEvent(const EventObject& event) override;

  // Grids, layers and tile assets.
  Handle<IsoGrid> GetRootMap() const { return _rootMap; }
  Handle<IsoGrid> GetRootMapWide() const { return _rootMapWide; }
  Handle<TileMap> GetTileMap(Layer type) const;
  void ClearLayer(Layer type);
  void SetLockGridDisplay(bool flag);
  Handle<TileMap> GetLockPanelNode() const;
  void SetBorderLineTile(Vec3i cell, Ref<TileAsset> tile);
  void ClearBorderLine();
  Handle<TileMap> CreateTilemapLayer(std::string name, Handle<Node> parent,
                                     std::string sortingLayerName, int sortOrderInLayer);
  // Puts the objects of a rule tile's rules on the layer's sorting order.
  void TrySetTile2TileMapSortingOrder(Handle<TileMap> layer, Ref<TileAsset> tile,
                                      std::string sortingLayerName = {});
  Ref<TileAsset> GetTileBaseWithPath(const std::string& path);
  // The Ground_tile id that an asset stands for; 0 if none is known.
  int GetTileInfo(const Ref<TileAsset>& tile);
  void SetTileInfo(const Ref<TileAsset>& tile, int id);
  // -1 for an empty cell.
  int GetTileId(Layer type, Vec3i cell);
  int GetTileId(Layer type, Vec3 position);
  // A tile that shows nothing and stands for that id.
  Ref<TileAsset> CreateHolderTile(int groundCfgId);
  // The markers on cells that were painted and not yet confirmed.
  void AddSimGrid(Vec3i cell);
  void RmSimGrid(const Cells& cells);
  void ClearSimGrid();

  // The lock mask. A cell without a mask tile is locked, except to IsLockTile_Tap.
  bool IsLockTile(Vec3i cell, bool isPlace = false);
  bool IsLockTile(Vec3 position, bool isPlace = false);
  bool IsLockTile_Tap(Vec3i cell);
  static bool IsOutOfArray(Vec3i cell);
  // Type 1 opens the cell for walking only.
  void SetTileUnlockStatus(Vec3i cell, int tileType);
  void SetNullGrid(Vec3i cell);
  void SetAllNullGrid();

  // Where characters may walk. `sid` is the asking character, or 0.
  bool CheckPosWalk(int sid, int x, int y);
  // Where a character wandering by itself may step: walkable and not at the water's edge.
  bool CheckWanderWalk(int sid, int x, int y);
  // Ground that a character may stand on, with no sea or pond over it.
  bool IsDryLand(int x, int y) const;
  bool CheckBeachPosWalk(int x, int y, int beachX, int beachY);
  bool CheckNotLockPosWalk(int x, int y);
  static bool CheckZonePosWalk(const Cells& cells, int x, int y);
  void RefreshElfCellPos(int sid, Vec3i newCellPos, Vec3i lastCellPos);

  // Ground. A rectangle of cells includes both its ends.
  void SetTile(TileRow row, Vec3i cell, bool force = false);
  void SetTile(int tileId, Vec3i cell);
  void RefreshTileMap(const TileData& record);
  void RefreshTileMap(const TileLayerData& entry);
  void RefreshTileMap(const protos::Tile& tile);
  void RefreshTileMap(Rect cells);
  void ClearRectGround(Rect cells);
  void ClearRectAuto(Rect cells);
  void ClearAndUpdateTile(Rect cells);
  void ClearAndUpdateAutoTile(Rect cells);
  // Paint with the tool of the current edit mode.
  void SetTileByWorldPos(Vec3 position, int tileId, bool turn = false);
  void SetTileByCellPos(Vec3i cell, int tileId, bool turn = false);
  void SetGroundTile(TileRow row, Vec3i cell);
  void SetBigGroundTile(TileRow row, Vec3i cell);
  void RemoveUpperGround(Vec3i cell, int groundSort);
  static Layer GetGroundTypeByTile(TileRow row);
  static Layer GetGroundTypeByTileId(int id);
  static Layer GetGroundTypeByTileSort(int groundSort);
  Handle<TileMap> GetTileMapByTile(TileRow row) const;
  Handle<TileMap> GetTileMapByTileId(int id) const;
  // Tells the building data module of a new building of level 1.
  void UpdateCacheData(std::string sid, TileRow row, Vec3i cell, bool turn);

  // Roads.
  void SetRoadTile(TileRow cfgData, Vec3i cellPos);
  void RemoveRoadTile(Vec3i cellPos);
  bool HasRoad(Vec3i cell) const;
  bool HasRoad(Vec3 position) const;
  const RoadList& GetRoadList() const { return _roadList; }
  void ClearRoad();
  void ClearRoadEntity();
  bool CheckCreateRoad(TileRow cfgData, Vec3i pos);
  bool CheckCanCreateRoad(Vec3i pos, int groundCfgId);

  // Placing buildings. False when the footprint is not free.
  bool SetBuildingTile(std::string buildingSid, TileRow cfgData, Vec3i cellPos, bool turnFlag,
                       bool isJump = false);
  void SetBuildingTile(Ref<BuildingData> data, bool isJump = false);
  void SetBuildingTile(std::string buildingSid, TileRow cfgData, Vec3 worldPos, bool turnFlag);
  bool SetBuildingTileByManual(std::string buildingSid, TileRow cfgData, Vec3i cellPos,
                               bool turnFlag, bool isJump = false);
  // These do not test the footprint.
  void SetBuildingSkinTile(std::string buildingSid, TileRow cfgData, Vec3i cellPos, bool turnFlag,
                           bool isJump, int skinUseType);
  void SetBuildingSkinTile(Ref<BuildingData> data, bool isJump, int skinUseType);
  void SetBuildingPos(int x, int y, int value);

  // Taking buildings off. With `isChange` it is about to be drawn again; without, the player puts
  // it away, which the edit mode records.
  void RemoveBuilding(Vec3i pos, int row, int col, bool isTurn, int showValue);
  void HideBuilding(Vec3i pos);
  void OnRecoveryBuilding(Vec3i position, bool isChange = false);
  void OnRecoveryBuilding(Vec3 pos, bool isChange = false);
  void OnRecoveryBuilding(const Cells& cellPoss, bool isChange = false);
  void RecoverUnLockBuildingByBuildingType(int buildingType);
  void ClearBuilding();
  void ClearRectBuilding(Rect rect);
  void ClearRectBuilding(const Cells& v3List);

  // Finding buildings. Any cell of a footprint will do; "no cell" is (0, 0, 0) and "no id" is -1.
  int GetBuildingId(Vec3i pos);
  Vec3i GetBuildingRealPos(Vec3i pos) const;
  Vec3i GetBuildingRealPos(Vec3 pos) const;
  Vec3 BuildingTargetPos2CenterPos(Vec3 pos) const;
  bool BuildingIsTurn(Vec3i pos) const;
  bool HasBuilding(Vec3i cellPos) const;
  bool HasBuilding(Vec3 pos) const;
  Handle<BuildingEvent> GetBuildingEvent(Vec3i cellPos) const;
  const MultiDictionary<Handle<BuildingEvent>>& BuildingEventList() const {
    return _buildingEventList;
  }
  Handle<Node> GetBuildingGameObject(Vec3i realPos) const;
  Handle<Node> GetBuildingGameObject(int cid) const;
  Vec3i GetCellPosByBuildingId(const std::string& sid) const;
  // The one that a "go there" should lead to: reachable, affordable and near the camera.
  Vec3i GetCellPosByBuildingId(int cid) const;
  Cells GetAllCellPosByBuildingId(int cid, bool isContainSimulation = true) const;
  std::vector<std::string> GetAllBuildingSidByBuildingCiD(int cid,
                                                          bool isContainSimulation = true) const;
  // Nearer to the camera first.
  bool SortBuilding(const BuildingData& left, const BuildingData& right) const;

  // Drawing buildings again from their records.
  Task<> InternalRefreshBuilding();
  Task<> InternalRefreshBuilding(bool realBuilding);
  void UpdateBuildingFromData(const std::vector<std::string>& listSid);
  void UpdateBuildingFromData(Rect rect, bool isJump = false);
  void ChangeBuildingTile(Ref<BuildingData> data);
  void ClearAndUpdateBuilding(Rect rect, bool isJump = false);
  void ClearAndUpdateBuilding(const Cells& v3List, bool isJump = false);
  void InitCollectDatas(TileRow groundTile, Ref<BuildingData> data);
  void PlayCloseSpine();

  // What may go where. A `range` is the extent of a footprint along x and y.
  bool CheckPos(int x, int y, bool isBuilding = false, bool isRoad = false, bool isPlace = false);
  bool CheckCanCreateBuild(Vec3i pos, Vec2i range);
  bool CheckCanCreateBuildOnlyForLock(Vec3i pos, Vec2i range);
  bool CheckOtherBuilding(int x, int y) const;
  bool GetBuildingCanCreteCountInRect(const Cells& v3List);
  // These two always give a place, free or not.
  Vec3 GetNextBuildingPosition(TileRow preBuildingData, Vec3 preWorldPosition);
  // The origin nearest to the centre where the footprint fits, if any is near.
  std::optional<Vec3i> NearestFreeOrigin(Vec3i centre, Vec2i footprint);
  Vec3 SearchEmptyGridFromScreenCenterWithBuilding(int cid);
  // Whether a building drawn in front covers the middle of that footprint.
  bool IsHiddenBehindABuilding(Vec3i origin, Vec2i footprint) const;
  static int GetScreenCellLength();
  Cells SearchEmptyGridsByRange(Vec3i center, int range);
  static Cells caculateRangePoint(Vec3i value);

  // Touches on buildings.
  void OnEditBuilding(Vec3 worldPos);
  bool OnTapBuilding(Vec3 pos);
  static bool GuideInterceptTap(int buildingCid);

  // What one planting drag has cost in coins that the player lacked, and their price in diamonds.
  void SetCoinAndDi(int coinValue, int diValue);
  bool ExistBuyCoin() const { return needCoin > 0; }
  int GetNeedCoin() const { return needCoin; }
  int GetNeedDi() const { return needDi; }
  void ResetCoinAndDi() { needCoin = needDi = 0; }
  void ResetCropSids() { cropSidList.clear(); }

  // The developer's zone editor.
  std::string GetZone(int x, int y) const;
  bool IsSameZone(TileRow buildingCfg, Vec3i position, bool isTurn) const;
  bool IsBuildingOnTile(TileRow buildingCfg, Vec3i buildIndPos, bool isTurn) const;
  void ShowNotSameZoneFlag(Vec3i cell);
  void ShowBuildingLoseTileFlag(Vec3i cellpos);
  void HideAllErrorPoint();
  void CheckAllBuildingOutZone();
  void AddTileForRange(TileRow cfgData, Vec3i cell, GridOptionType optionType);
  Cells GetRegionGridTiles(int regionId) const;
  void CalculateEmptyTile(std::string_view zoneId);
  Cells GetEmptyPointsInClosedArea(TileRow cfgData, int regionId, Cells borderPoints);
  static bool CheckDirectionHasPoint(Vec3i point, const Cells& polygon);
  // The even-odd test, over the cells taken as the corners of a closed polygon in their order.
  static bool IsPointInPolygon(Vec3i point, const Cells& polygon);
  void EditorRefreshGroundFrush(Handle<TileMap> layer, TileRow cfgData, Vec3i cell);
  // Puts a zone cell's marks above or below the grid, as the developer chose on this device.
  static void SortZoneTile(Handle<Node> zoneTile);

 private:
  struct Placement;

  void InitGrid();
  void InitGrid_Attach();
  Handle<IsoGrid> CreateGrid(std::string name, Vec2 cellSize);
  Task<> InternalRefreshTileData();
  void ResetCellMaps();
  void MarkZoneTile(Handle<Node> zoneTile, TileRow cfgData, Vec3i cell, const std::string& label);
  void PickTile(TileRow row);
  Ref<TileAsset> LoadTile(const std::string& path, int id);
  void PutTile(Layer type, Vec3i cell, Ref<TileAsset> tile);
  bool HasTile(Layer type, Vec3i cell) const;

  bool IsOpenGround(int x, int y, bool isPlace);
  bool IsWalkOver(int x, int y) const;
  bool IsWaterside(int x, int y) const;
  void RefreshGroundByMobile(Handle<TileMap> layer, TileRow row, Vec3i cell,
                             const std::string& path);
  void PutLockTile(Handle<TileMap> layer, TileRow row, Vec3i cell, Ref<TileAsset> tile);
  void PaintFootprint(TileRow row, Vec3i cell, bool turn);
  Ref<TileAsset> RoadTile(const Ground_tile& cfgData, Layer layer);
  void SetWideRoadTile(TileRow cfgData, Vec3i cellPos);
  void SetOneRoadTile(TileRow cfgData, Vec3i cellPos);
  void RemoveWideRoadTile(Vec3i cellPos);
  void RemoveNarrowRoadTile(Vec3i cellPos);

  static std::string ArtPath(const Placement& placement);
  Handle<Node> CreateBuildingObject(const Placement& placement, const std::string& path);
  void Place(const Placement& placement, Handle<Node> object);
  void TakeOff(Vec3i origin, int packed, const Ref<BuildingModel>& model);
  void OnCropPlantEvent(const Payload& ob);
  void OnCropReapEvent(Vec3 position);
  Handle<BuildingEvent> PlotAt(Vec3 position);
  void PickUp(Vec3i origin, int packed, int tileId, Ref<BuildingModel> model);

  Handle<IsoGrid> _rootMap;
  Handle<IsoGrid> _rootMapWide;
  std::map<Layer, Handle<TileMap>> _dicTileMap;
  std::unordered_map<std::string, Ref<TileAsset>> _allTileCache;
  // The Ground_tile id of each asset, which the entry keeps alive so that its address stays its
  // own.
  struct TileInfo {
    Ref<TileAsset> tile;
    int id = 0;
  };
  std::unordered_map<const TileAsset*, TileInfo> _allTileInfos;
  Ref<RuleTile> simTile;
  std::map<int, Cells> _allTileCellPos;
  Ref<IGeneralRoad> _generalRoad;
  Handle<Node> _fenceParent;
  RoadList _roadList;
  int _currentRangeCid = -1;  // The ground or road picked in the edit mode.
  bool _freeMapFlag = false;  // Locked ground is no obstacle.
  bool _loaded = false;

  MultiDictionary<int> _buildingPos{-1};  // See WorldUtil::Pos2Int.
  MultiDictionary<Handle<BuildingEvent>> _buildingEventList;
  MultiDictionary<Handle<Node>> _buildings;  // By origin.
  MultiDictionary<int> _tileList;            // Road ids.
  MultiDictionary<int> _cacheElfCellPos;

  std::vector<std::string> cropSidList;
  int needCoin = 0;
  int needDi = 0;
};

}  // namespace thornvale
