#pragma once

#include <string>
#include <vector>

namespace thornvale {

// The layouts that the designer tools exchange with the designers' spreadsheets, one record and
// one title record a sheet. The sheets' format is not settled, so the routines below write nothing
// and read nothing: an export ends there, an import gives an empty list.

// A building placed on a map.
struct Ground_Struct {
  int id = 0;
  int groundId = 0;
  int x = 0;
  int y = 0;
  int turn = 0;
  int level = 0;
  int status = 0;

  void Print() const {}
};

// A ground-lock row of an island, named after the columns of GroundLock_tile.
struct GroundlockStruct {
  int ID = 0;
  int InstanceId = 0;
  int TileType = 0;
  int BigRegionId = 0;
  int RegionId = 0;
  std::string RepairDelBuilding;
  int LockType = 0;
  std::string LockParam;
  int buildingUnlockRegion = 0;
  std::string Character;
  int Guide = 0;
  std::string Task;
  std::string coolDownTagPos;
  std::string cloudId;
  int coolDown = 0;
  std::string openUIs;
  std::string Unnamed;
  std::string TilePos;

  void Print() const;
};

// A lock point, the columns of GroundLock_LockPoint; `Point` is a cell as "x_y".
struct GroundLock_LockPoint_Struct {
  int id = 0;
  int InstanceId = 0;
  std::string Point;
  int Level = 0;
  int Satisfaction = 0;
  int GroundLock = 0;
  std::string Task;
  int Guide = 0;

  void Print() const;
};

// A region's key cells, each "x_y", joined by "|".
struct GroundLock_Tile_Struct {
  int id = 0;
  int InstanceId = 0;
  int RegionId = 0;
  std::string LockParam;

  void Print() const;
};

// The column titles of each sheet.
struct Groud_CfgTitle {
  std::vector<std::string> Col;
};
struct CfgTitle {
  std::vector<std::string> Col;
};
struct GroudLock_LockPoint_CfgTitle {
  std::vector<std::string> Col;
};
struct GroudLock_Tile_CfgTitle {
  std::vector<std::string> Col;
};

class GroundDataToServer {
 public:
  static void SaveToExcel(const std::vector<Ground_Struct>& list);
};

class GroundLockAutoUpdate {
 public:
  static void DoExcel(int instanceId);
};

class GroundLockPointAutoUpdate {
 public:
  static void DoExcel(int instanceId);
  static std::vector<GroundLock_LockPoint_Struct> ImportExcel(int instanceId);
  static void ExportBuildData(const std::string& content);
};

class GroundTileAutoUpdate {
 public:
  static void DoExcel(int instanceId);
  static std::vector<GroundLock_Tile_Struct> ImportExcel(int instanceId);
};

}  // namespace thornvale
