/*
 * Answers questions about roads by reading the world's own road list, and turns cells into
 * standing points. Init has to store the world first; until then there are no roads, and the
 * queries answer false, empty or the zero cell. The overloads for world positions convert to a
 * cell and pass on to those for cells, so the road test itself is in one place.
 */
#include "characters/sub_world_4_farm_elf.h"

#include "core/constants/c_const.h"
#include "engine/base/random.h"
#include "util/world_util.h"
#include "world/world_controller.h"

namespace thornvale {

Handle<World> SubWorld4FarmElf::GetRealWorldMap() const {
  const Handle<WorldController> controller = WorldController::Instance();
  return controller ? controller->WorldMap : Handle<World>();
}

const World::RoadList* SubWorld4FarmElf::GetRoadList() const {
  // A pointer into the world's list, not a copy, so it should not be kept beyond the world's life.
  return worldMap ? &worldMap->GetRoadList() : nullptr;
}

Vec3 SubWorld4FarmElf::GetCenterPos(Vec3i cellPos) {
  return WorldUtil::CellPos2WorldPos(cellPos) + Vec3(0, CConst::Tile_Height * 0.5f, 0);
}

// Applies the same lift of half a tile but does not snap to a cell: a point that is centred
// already would be lifted again.
Vec3 SubWorld4FarmElf::GetCenterPos(Vec3 worldPos) {
  return worldPos + Vec3(0, CConst::Tile_Height * 0.5f, 0);
}

// Going through the cell drops the place within it, so any two points of one cell give the same
// result.
Vec3 SubWorld4FarmElf::PosAdd(Vec3 pos, Vec3i move) {
  return GetCenterPos(WorldUtil::WorldPos2CellPos(pos) + move);
}

// The list is nested, x first and then y: cell (3, 7) is a road if row 3 exists and contains 7.
// The z of the cell plays no part.
bool SubWorld4FarmElf::HasRoad(Vec3i cellPos) const {
  const World::RoadList* roads = GetRoadList();
  if (!roads) return false;
  const auto row = roads->find(cellPos.x);
  return row != roads->end() && row->second.contains(cellPos.y);
}

bool SubWorld4FarmElf::HasRoad(Vec3 pos) const { return HasRoad(WorldUtil::WorldPos2CellPos(pos)); }

bool SubWorld4FarmElf::HasRoad(Vec3 curPos, Vec3i offsetCell) const {
  return HasRoad(WorldUtil::WorldPos2CellPos(curPos) + offsetCell);
}

std::vector<Dir> SubWorld4FarmElf::GetRoadAround(Vec3i cellPos, Dir excludeDir) const {
  std::vector<Dir> ways;
  for (const Dir way : {Dir::R_U, Dir::L_U, Dir::R_D, Dir::L_D}) {
    // Passing Dir::NONE leaves out no way, which the callers below rely on.
    if (way != excludeDir && HasRoad(cellPos + DirOffset::Get(way))) ways.push_back(way);
  }
  return ways;
}

std::vector<Dir> SubWorld4FarmElf::GetRoadAround(Vec3 pos, Dir excludeDir) const {
  return GetRoadAround(WorldUtil::WorldPos2CellPos(pos), excludeDir);
}

// The direction passed in has no effect. In the middle of a straight road the two ways make this
// true; at a dead end the single way makes it false.
bool SubWorld4FarmElf::HasForkRoad(Vec3 curPos, Dir) const {
  return GetRoadAround(curPos, Dir::NONE).size() > 1;
}

bool SubWorld4FarmElf::HasRoadAround(Vec3 pos) const {
  return !GetRoadAround(pos, Dir::NONE).empty();
}

bool SubWorld4FarmElf::HasRoadAround(Vec3i pos) const {
  return !GetRoadAround(pos, Dir::NONE).empty();
}

namespace {

// A key of the map, each as likely as the others, drawn again at each call.
template <class Map>
std::optional<int> RandomValues(const Map& map) {
  // An empty map has no key to draw.
  if (map.empty()) return std::nullopt;
  auto at = map.begin();
  std::advance(at, engine::Random::Range(0, static_cast<int>(map.size())));
  return at->first;
}

}  // namespace

// Draws a row and then a cell in it, so cells are not equally likely: with one row of a single
// cell and one of nine, the single cell comes up half the time and each of the nine once in 18.
Vec3i SubWorld4FarmElf::GetRandomCellPos() const {
  const World::RoadList* roads = GetRoadList();
  if (!roads) return {0, 0, 0};
  const std::optional<int> x = RandomValues(*roads);
  if (!x) return {0, 0, 0};
  const std::optional<int> y = RandomValues(roads->at(*x));
  return y ? Vec3i(*x, *y, 0) : Vec3i(0, 0, 0);
}

}  // namespace thornvale
