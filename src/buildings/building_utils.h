#pragma once

#include <string>
#include <vector>

#include "buildings/building_picture.h"
#include "core/prelude.h"

namespace thornvale {

class BuildingEvent;
class BuildingModel;
struct GroundLock_LockPoint;

// Finds the buildings that stand on the map, and tells where they and their parts are.
class BuildingUtils {
 public:
  // The middle of a side of that many cells: one index if it is odd, else two.
  struct Cardinality {
    bool odd;
    std::vector<int> middle;
  };

  static constexpr int defaultSortLayer = -32768;

  // Whether it stands for a building that is still being placed, and not for one of the server.
  static bool IsPlacementSid(const std::string& sid);

  // These give null, or an empty sid, when there is no such building.
  static Handle<Node> GetBuildingGoByCellPos(Vec3i cell);
  static Handle<BuildingEvent> GetBuildingEventBySid(const std::string& sid);
  static Ref<BuildingModel> GetBuildingModelBySid(const std::string& sid);
  static Ref<BuildingModel> GetBuildingModelByCellpos(Vec3i cell);
  static Ref<BuildingModel> GetModelPosByCid(int cid);
  static std::string GetSidByCellpos(Vec3i cell);
  // Both ends included; a building is listed once for each of its cells.
  static std::vector<Ref<BuildingModel>> GetBuildingModelByRect(Rect rect);
  static std::vector<Vec3i> GetBuildingRectBySid(const std::string& sid);
  // On open ground.
  static bool HasBuildingInMap(int cid);
  static Ref<GroundLock_LockPoint> GetSpecialPointWithBuilding(Handle<BuildingEvent> building);

  static bool IsFactoryBuilding(int cid);
  static bool IsFarmCowBuilding(int cid) { return IsFactoryBuilding(cid); }
  static bool IsFoodBuilding(int cid);

  // Where the building's tags hang: its node "MountPoint". Zero when it has none.
  static Vec3 GetBuildingMountPoint(const Handle<Node>& building);
  // Its nodes "locktip" and "arrowpos", or else its own place. Zero without a building.
  static Vec3 GetBuildingLockTipPoint(Handle<Node> building);
  static Vec3 GetBuildingLockTipPoint(Vec3i cell);
  static Vec3 GetBuildingArrowPosPoint(Handle<Node> building);
  static Vec3 GetBuildingArrowPosPoint(Vec3i cell);
  static Vec3 GetBuildingCenterWorldPos(Vec3i cell, int buildingId);
  static Vec3 GetBeachObjectCenterWorldPos(Vec3i cell, int col, int row);
  static Cardinality GetBuildingCardinality(int number);

  // Of the picture, in hundredths of a world unit; 0 when there is none.
  static float GetBuildingHeight(Handle<Node> building);
  static float GetBuildingHeight(Vec3i cell);
  static float GetBuildFHeight(Handle<Node> building);
  static float GetBuildIdleFHeight(Handle<Node> building);

  // The order of drawing: what stands lower on the screen covers what stands higher.
  static int GetOrder(Vec3i cell, int row, int col);
  static void TrySetBuilding2TileMapSortingOrder(Vec3i cell, int row, int col,
                                                 Handle<Node> building);
  static void TrySetBuilding2TileMapSortingOrderMergeGame(Vec3i cell, int row, int col,
                                                          Handle<Node> building);
  // Around that order, by the names of the children.
  static void TrySetBuilding2TileMapSortingOrder(int order, Handle<Node> building);
  static void HideEffNode(Handle<Node> building);

  // Templates and icons. In place of a sid there may be a cid followed by FARM_STORE_SIMUL_SID.
  static std::string GetBuildingPathByCidAndLevel(int cid, int level);
  static std::string GetBuildingPath(const std::string& sid, bool isTurn = false,
                                     bool isMergeGame = false);
  static std::string GetBuildingSkinPath(const std::string& sid, bool isTurn, bool isMergeGame,
                                         SkinUseType skinUseType);
  static std::string GetIconPath(int cid);
  // The skin that a building of that kind wears for that use until another is chosen; 0 for none.
  static int DefaultSkinId(int buildingId, SkinUseType use);

  // The text key of what a tap says to a building whose taps are locked, by its kind of lock; null
  // when it says nothing.
  static const char* TapLockedText(int cid);
  // Plays the feedback of a tap on the building there.
  static void SetBuildingTapState(Vec3i cell);
  static void SetBuildingTapState(Vec3 worldPos);
};

}  // namespace thornvale
