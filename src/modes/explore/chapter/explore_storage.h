/*
 * Describes an expedition as nested values: a chapter holds areas, an area holds nodes, and a node
 * holds one reward package. The won grids are the exception, a tree of shared pointers to a
 * polymorphic base, so copying a record shares its grids and copies the rest. Table rows appear
 * only as ids, to be looked up when the running objects are made.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "util/assets_entry.h"

// The plain records through which a server's expedition becomes a running chapter. They live only
// while one chapter is built.
namespace thornvale {

struct ExploreEventStorage {
  int EventId = 0;
};

// The virtual members let the kinds be told apart at run time, which a double grid depends on, as
// it adds no field of its own.
struct IExploreGridStorage {
  virtual ~IExploreGridStorage() = default;
  virtual int GridDataId() const = 0;
};

struct ExploreGridStorage : IExploreGridStorage {
  std::vector<std::shared_ptr<IExploreGridStorage>> Grids;
  int GridDataStorageId = 0;
  std::optional<ExploreEventStorage> EventStorage;

  int GridDataId() const override { return GridDataStorageId; }
};

// A grid whose reward counts double.
struct ExploreDoubleGridStorage : ExploreGridStorage {};

// GridDataId needs the middle member to be present, and ThreeExploreGrid accepts exactly three.
struct ExploreThreeGridStorage : IExploreGridStorage {
  std::vector<std::shared_ptr<ExploreGridStorage>> Grids;

  // That of the middle member.
  int GridDataId() const override { return Grids.at(1)->GridDataStorageId; }
};

struct ExploreWaveBoxDataStorage {
  int WaveBoxType = 0;
  int InclusionMonsterId = 0;
  std::vector<AssetsEntry> InclusionAssets;
};

struct ExploreSlotMachineDataStorage {
  int SelectGridIndex = 0;
  int RewardGridIndex = 0;
  int CurDoubleLinkGridDataId = 0;
  int CurThreeLinkGridDataId = 0;
  int NextDoubleLinkGridDataId = 0;
  int NextThreeLinkGridDataId = 0;
  // The root of the won tree; further grids hang below it through their Grids.
  std::shared_ptr<IExploreGridStorage> Grid;
};

struct ExploreRewardPackageStorage {
  int NodeGuid = 0;
  bool IsReceiveReward = false;
  // The box and the slot-machine result are independent, so either can be absent.
  std::optional<ExploreWaveBoxDataStorage> WaveBoxDataStorage;
  std::optional<ExploreSlotMachineDataStorage> ExploreSlotMachineDataStorage;
};

struct ExploreNodeStorage {
  int ExploreNodeType = 0;
  int GuiD = 0;
  float StartTimeNode = 0;
  float EndTimeNode = 0;
  int WaveId = 0;
  ExploreRewardPackageStorage exploreRewardPackageStorage;
};

struct ExploreAreaStorage {
  float StartTime = 0;
  float EndTime = 0;
  int AreaId = 0;
  std::vector<ExploreNodeStorage> AllNodes;
};

struct ExploreChapterStorage {
  int ChapterIndex = 0;
  float TotalTime = 0;
  float LeadTime = 0;
  std::vector<ExploreAreaStorage> AllAreas;
};

using ExploreRewardPackages = std::map<int, ExploreRewardPackageStorage>;

}  // namespace thornvale
