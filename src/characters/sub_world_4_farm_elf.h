#pragma once

#include <vector>

#include "characters/farm_elf_util.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "world/world.h"

namespace thornvale {

// The roads of the island on show, as the walking characters see them, and the points where a
// character stands on a cell. It keeps no grid of its own.
class SubWorld4FarmElf : public Singleton<SubWorld4FarmElf> {
 public:
  static SubWorld4FarmElf& instance() { return Instance(); }

  void Init() { worldMap = GetRealWorldMap(); }
  Handle<World> GetRealWorldMap() const;
  // None before Init.
  const World::RoadList* GetRoadList() const;

  static Vec3 GetCenterPos(Vec3i cellPos);
  static Vec3 GetCenterPos(Vec3 worldPos);
  // The centre of the cell `move` away from the one under `pos`.
  static Vec3 PosAdd(Vec3 pos, Vec3i move);

  bool HasRoad(Vec3i cellPos) const;
  bool HasRoad(Vec3 pos) const;
  bool HasRoad(Vec3 curPos, Vec3i offsetCell) const;
  // The ways from the cell onto a road, in the order R_U, L_U, R_D, L_D, without excludeDir.
  std::vector<Dir> GetRoadAround(Vec3i cellPos, Dir excludeDir) const;
  std::vector<Dir> GetRoadAround(Vec3 pos, Dir excludeDir) const;
  // More than one road leads away, the way back counted.
  bool HasForkRoad(Vec3 curPos, Dir dir) const;
  bool HasRoadAround(Vec3 pos) const;
  bool HasRoadAround(Vec3i pos) const;
  // A road cell chosen at random; (0, 0, 0) without roads.
  Vec3i GetRandomCellPos() const;

  Handle<World> worldMap;
};

}  // namespace thornvale
