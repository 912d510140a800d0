/*
 * Converts between screen, world and the cells of a diamond-shaped grid, and derives from cells
 * what the map needs: packed numbers, footprints, drawing orders and outlines. A screen point
 * becomes a world point through the main camera and then a cell. For outlines, GetSurround2 finds
 * the open edges of a region, GetSurround reduces them to distinct corners, and the two sort
 * functions turn loose points into a walk. The last part reads the tags of a Ground_tile row and
 * keeps the parsed lists by their text.
 */
#include "util/world_util.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "core/constants/c_const.h"
#include "core/constants/c_path.h"
#include "core/game.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "tables/Ground.h"
#include "ui/ui_service.h"
#include "util/ui_coordinates.h"

namespace thornvale {
namespace {

// A cell is packed as x * 100000 + y * 10 + 2, plus 1 when turned: (12, 34) gives 1200342, or
// 1200343 turned. For this to be reversible y has to stay within 0 to 9999, or it would spill into
// x. An int has room for every such y up to x = 21473.
constexpr int kPackedX = 100000;
constexpr int kPackedY = 10;
constexpr int kPackedBase = 2;

void AddOnce(WorldUtil::CellSet& cells, Vec3i cell) {
  if (std::ranges::count(cells, cell) == 0) cells.push_back(cell);
}

// Moves the first point that `fits` to the end of the walk.
bool Take(WorldUtil::CellSet& points, std::vector<Vec3i>& walk, const auto& fits) {
  // If several points fit, the one that stands first in the list is taken, so the order of the
  // points decides the path.
  const auto found = std::ranges::find_if(points, fits);
  if (found == points.end()) return false;
  walk.push_back(*found);
  points.erase(found);
  return true;
}

// By the text that they were read from.
RunLocal<std::unordered_map<std::string, std::vector<int>>> ParsedTags;

}  // namespace

Vec3 WorldUtil::Screen2WorldPos(Vec2 screenPoint) {
  return Camera::Main()->ScreenToGround(screenPoint);
}

Vec3i WorldUtil::Screen2CellPos(Vec2 screenPoint) {
  return WorldPos2CellPos(Screen2WorldPos(screenPoint));
}

// The inverse of CellPos2WorldPosNotOffset. Cell (3, 1) lies at 2 tile widths and 4 tile heights,
// so `up` is 2 and `across` is 1, and their sum and difference give 3 and 1 again. Rounding down
// instead of towards zero keeps cells below zero the same size as the others.
Vec3i WorldUtil::WorldPos2CellPos(Vec3 position) {
  const double up = position.y / static_cast<double>(2 * CConst::Tile_Height);
  const double across = position.x / static_cast<double>(2 * CConst::Tile_Width);
  return {FloorToInt(up + across), FloorToInt(up - across), 0};
}

Vec3 WorldUtil::CellPos2WorldPos(Vec3i cell) {
  return CellPos2WorldPosNotOffset(cell) + CConst::Cell2worldOffsetY;
}

Vec3 WorldUtil::CellPos2WorldPosNotOffset(Vec3i cell) {
  return {(cell.x - cell.y) * CConst::Tile_Width, (cell.x + cell.y) * CConst::Tile_Height, 0};
}

// A cell's diamond reaches two tile heights up from its lowest corner, so one height above that
// corner is its middle.
Vec3 WorldUtil::CellMiddle(Vec3i cell) {
  return CellPos2WorldPosNotOffset(cell) + Vec3(0, CConst::Tile_Height, 0);
}

Vec3 WorldUtil::GetTileCenterPos(Vec3 position) {
  return CellPos2WorldPos(WorldPos2CellPos(position));
}

// Two by two cells share one wide cell. The shift rounds down for negative cells too: -3 gives -2,
// where a division by 2 would give -1.
Vec3i WorldUtil::CellPos2WideCellPos(Vec3i cell) { return {cell.x >> 1, cell.y >> 1, 0}; }

// The result is in the local space of the interface's canvas, not in pixels.
Vec2 WorldUtil::CellPos2ScreenPos(Vec3i cell) {
  return Vec2(UIUtil::CellPos2CanvasPos(cell, Game::UI()->GetCanvas()));
}

int WorldUtil::Pos2Int(Vec3i cell, bool turned) {
  return cell.x * kPackedX + cell.y * kPackedY + kPackedBase + (turned ? 1 : 0);
}

// The flag for a turned tile needs no removal of its own, as the division by 10 drops it: 1200343
// - 2 = 1200341, which gives x = 12, and the remainder 341 gives y = 34.
Vec3i WorldUtil::Int2Pos(int packed) {
  return {(packed - kPackedBase) / kPackedX, (packed - kPackedBase) % kPackedX / kPackedY, 0};
}

// The base and both coordinate parts are even, so only the turn flag can make the number odd.
bool WorldUtil::Int2TurnFlag(int packed) { return packed % 2 == 1; }

Vec2i WorldUtil::Extent(const Ground_tile& row, bool turned) {
  return turned ? Vec2i(row.Col, row.Row) : Vec2i(row.Row, row.Col);
}

// Spreads from the origin towards larger x and y. An extent of zero or less on either side gives
// no cells.
std::vector<Vec3i> WorldUtil::Footprint(Vec3i origin, Vec2i extent) {
  std::vector<Vec3i> cells;
  for (int i = 0; i < extent.x; ++i) {
    for (int j = 0; j < extent.y; ++j) cells.emplace_back(origin.x + i, origin.y + j, 0);
  }
  return cells;
}

// The average weight of the covered cells, times 10. For cell (2, 3) with 2 rows and 1 column the
// weights are 65 and 75, so the order is 140 / 2 * 10 = 700. Dividing before multiplying makes the
// result a multiple of 10. The check in front also prevents a division by zero.
int WorldUtil::GetOrderByCellPos(Vec3i cell, int Row, int Col) {
  if (Row < 1 || Col < 1) return 0;
  int sum = 0;
  for (const Vec3i covered : Footprint(cell, {Row, Col})) sum += 10 * covered.x + 15 * covered.y;
  return sum / (Row * Col) * 10;
}

int WorldUtil::GetOrderByCol(Vec3i cell, int Row, int Col) {
  return GetOrderByCellPos(cell, Row, Col);
}

// "1_2|3_4|1_2" gives (1, 2) and (3, 4): repeats are dropped and the first order is kept. A part
// with fewer than two numbers is skipped, and anything after the second is ignored.
WorldUtil::CellSet WorldUtil::Str2CellposList(std::string_view text) {
  CellSet cells;
  std::unordered_set<Vec3i> seen;
  for (const std::string& part : Split(text, '|')) {
    const std::vector<std::string> pieces = Split(part, '_');
    if (pieces.size() < 2) continue;
    const Vec3i cell(ParseInt(pieces[0]), ParseInt(pieces[1]), 0);
    if (seen.insert(cell).second) cells.push_back(cell);
  }
  return cells;
}

WorldUtil::CellSet WorldUtil::GetSurround(const CellSet& region) {
  CellSet corners;
  for (const CellSet& edge : GetSurround2(region)) {
    for (const Vec3i corner : edge) AddOnce(corners, corner);
  }
  return corners;
}

// A side is on the outline when the cell beyond it is not in the region. Two adjoining cells have
// eight sides, of which the two that touch drop out, leaving six edges. The edges follow the order
// of the cells and do not run round the region in one direction.
std::vector<WorldUtil::CellSet> WorldUtil::GetSurround2(const CellSet& region) {
  struct Side {
    Vec3i beyond;
    TilePosDir from;
    TilePosDir to;
  };
  using enum TilePosDir;
  constexpr std::array<Side, 4> kSides = {{{{1, 0, 0}, Up, Right},
                                           {{-1, 0, 0}, Left, Down},
                                           {{0, 1, 0}, Up, Left},
                                           {{0, -1, 0}, Right, Down}}};
  const std::unordered_set<Vec3i> inside(region.begin(), region.end());
  std::vector<CellSet> edges;
  for (const Vec3i cell : region) {
    for (const Side& side : kSides) {
      if (inside.contains(cell + side.beyond)) continue;
      edges.push_back({GetPos(cell, side.from), GetPos(cell, side.to)});
    }
  }
  return edges;
}

// Down is the cell's own coordinate, Right adds 1 to x, Left adds 1 to y, and Up adds both.
Vec3i WorldUtil::GetPos(Vec3i cell, TilePosDir dir) {
  const bool right = dir == TilePosDir::Up || dir == TilePosDir::Right;
  const bool left = dir == TilePosDir::Up || dir == TilePosDir::Left;
  return cell + Vec3i(right, left, 0);
}

// Walks along the points in unit steps, going straight on where it can and turning where it must.
// The start is not taken out of the points, so a closed outline ends with it. The corners of cell
// (0, 0), starting from (1, 1), give (0, 1), (0, 0), (1, 0), (1, 1). Points that the walk does not
// reach are left out.
std::vector<Vec3i> WorldUtil::SurroundSort(CellSet points) {
  constexpr size_t kMostSteps = 200;
  std::vector<Vec3i> walk;
  if (points.empty()) return walk;
  const Vec3i start = points.front();
  Vec3i current = start;
  Vec3i direction(-1, 0, 0);
  const auto ahead = [&](Vec3i point) { return point == current + direction; };
  const auto aside = [&](Vec3i point) {
    // Swapping x and y of a step along one axis gives a step along the other. Its sign does not
    // matter, because both sides are tried.
    const Vec3i turn(direction.y, direction.x, 0);
    return point == current + turn || point == current - turn;
  };
  const auto advance = [&](const auto& fits) {
    if (!Take(points, walk, fits)) return false;
    // Has to be worked out before `current` moves on, as it is the step between the two.
    direction = walk.back() - current;
    current = walk.back();
    return true;
  };
  for (size_t step = 0; step < kMostSteps; ++step) {
    const bool went = advance(ahead);
    if (went && current == start) break;
    // One round can go ahead and then turn as well, so 200 rounds cover up to 400 points. The walk
    // ends back at the start or when neither move was possible.
    const bool turned = advance(aside);
    if (turned ? current == start : !went) break;
  }
  return walk;
}

// Takes the first point and then keeps adding a neighbour, one that shares a side before one
// across a corner. Unlike SurroundSort it does not return to its start. It stops at a gap, or
// after 100 steps with at most 101 points.
std::vector<Vec3i> WorldUtil::SurroundSort2(CellSet points) {
  constexpr size_t kMostSteps = 100;
  std::vector<Vec3i> walk;
  if (!Take(points, walk, [](Vec3i) { return true; })) return walk;
  const auto beside = [&](Vec3i point) {
    const Vec3i gap = glm::abs(point - walk.back());
    return gap.z == 0 && gap.x + gap.y == 1;
  };
  const auto diagonal = [&](Vec3i point) {
    return glm::abs(point - walk.back()) == Vec3i(1, 1, 0);
  };
  for (size_t step = 0; step < kMostSteps; ++step) {
    if (!Take(points, walk, beside) && !Take(points, walk, diagonal)) break;
  }
  return walk;
}

std::string WorldUtil::cfgType2ImgPath(int tp) {
  if (tp == CConst::GroundType::Building) return CPath::BuildingImgPath;
  return tp == CConst::GroundType::Road ? CPath::RoadGImgPath : CPath::GroundImgPath;
}

// Uses the same split as cfgType2ImgPath: each type other than Building and Road counts as ground.
CConst::EditMode WorldUtil::cfg2mode(int tp) {
  if (tp == CConst::GroundType::Building) return CConst::EditMode::BatchBuilding;
  return tp == CConst::GroundType::Road ? CConst::EditMode::Road : CConst::EditMode::Ground;
}

void WorldUtil::setObjectSortingLayer(Handle<Node> object, std::string_view layerName) {
  if (!object) return;
  for (const auto& renderer : object->GetAllInChildren<Renderer>(Include::Inactive)) {
    renderer->sortingLayer = layerName;
  }
}

std::vector<int> WorldUtility::GetTags(const Ref<Ground_tile>& row) {
  // Rows with equal tag text share one entry, so a faulty text is parsed, and its error logged,
  // only for the first row that brings it.
  const auto [parsed, isNew] = ParsedTags->try_emplace(row->BuildingTag);
  if (isNew) parsed->second = ParseTags(row);
  return parsed->second;
}

std::vector<int> WorldUtility::ParseTags(const Ref<Ground_tile>& row) {
  std::vector<int> tags;
  if (Trim(row->BuildingTag).empty() || row->BuildingTag == "|") return tags;
  for (const std::string& part : Split(row->BuildingTag, '|')) {
    const std::optional<int> tag = TryParseInt(part);
    if (!tag) {
      Log::Error("WorldUtility.GetTags() tileId={0}, BuildingTag={1}", row->ID, row->BuildingTag);
    }
    // A piece that is no number still adds a 0, so "3|x|7" gives 3, 0, 7 and ContainsTags finds
    // the tag 0 in it.
    tags.push_back(tag.value_or(0));
  }
  return tags;
}

bool WorldUtility::ContainsTags(const Ref<Ground_tile>& row, int tag) {
  return std::ranges::count(GetTags(row), tag) > 0;
}

bool WorldUtility::ContainsTags(const Ref<Ground_tile>& row, const std::vector<int>& tags) {
  return std::ranges::any_of(tags, [&](int tag) { return ContainsTags(row, tag); });
}

bool WorldUtility::ContainsTags(const Ref<Ground_tile>& row,
                                const std::vector<CConst::BuildingTag>& tags) {
  return std::ranges::any_of(
      tags, [&](CConst::BuildingTag tag) { return ContainsTags(row, static_cast<int>(tag)); });
}

// Splits the text anew instead of using the stored lists. A piece that is no number matches
// nothing here, not even 0.
bool WorldUtility::ContainsTag(const Ref<Ground_tile>& row, int tag) {
  return std::ranges::any_of(Split(row->BuildingTag, '|'),
                             [&](const std::string& part) { return TryParseInt(part) == tag; });
}

// Compares the pieces as text, so "7" does not match a piece written "07".
bool WorldUtility::ContainsTag(const Ref<Ground_tile>& row, std::string_view tag) {
  return std::ranges::count(Split(row->BuildingTag, '|'), tag) > 0;
}

}  // namespace thornvale
