/*
 * Lists grid cells around, beside or inside rectangles, and reads cells from text. Most of the
 * shapes come from Walk, which carries a cursor from one straight run to the next, so the order of
 * the runs fixes the order of the result. `row` counts cells along x and `col` along y, from the
 * corner with the lowest of both.
 */
#include "util/cells.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/ordered_map.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {
namespace {

using Step = Vec3i (*)(Vec3i);

// Appends the `count` cells that follow `from` in one direction, and gives the last.
Vec3i Walk(std::vector<Vec3i>& cells, Vec3i from, Step step, int count) {
  // `from` moves before it is stored, so the starting cell itself is left out. A count of zero or
  // less adds nothing.
  for (int i = 0; i < count; ++i) cells.push_back(from = step(from));
  return from;
}

}  // namespace

std::vector<Vec3i> GetSurrounded(Vec3i cell) { return GetSurrounded(cell, 1, 1); }

// Each run starts just outside a side, on a diagonal cell that is not stored. A 1 by 1 block thus
// gives 4 cells, without the diagonals.
std::vector<Vec3i> GetSurrounded(Vec3i corner, int row, int col) {
  std::vector<Vec3i> cells;
  Walk(cells, corner + Vec3i(-1, -1, 0), Up, col);
  Walk(cells, corner + Vec3i(-1, col, 0), Right, row);
  Walk(cells, corner + Vec3i(row, col, 0), Down, col);
  Walk(cells, corner + Vec3i(row, -1, 0), Left, row);
  return cells;
}

std::vector<Vec3i> GetSurrounded(Vec3i center, int redis) {
  return GetSurrounded(center, 1, 1, redis);
}

std::vector<Vec3i> GetSurrounded(Vec3i corner, int row, int col, int redis) {
  if (redis <= 0) throw std::invalid_argument("Redis is less or equal zero.");
  std::vector<Vec3i> cells;
  Vec3i cursor = corner;
  // Each ring starts where the last one ended, at its lower left corner, and steps left into the
  // next. Diagonals are included: a single cell gets 8 cells in ring 0 and 16 in ring 1.
  for (int ring = 0; ring < redis; ++ring) {
    cursor = Walk(cells, cursor, Left, 1);
    cursor = Walk(cells, cursor, Up, col + 2 * ring);
    cursor = Walk(cells, cursor, Right, row + 2 * ring + 1);
    cursor = Walk(cells, cursor, Down, col + 2 * ring + 1);
    cursor = Walk(cells, cursor, Left, row + 2 * ring + 1);
  }
  return cells;
}

std::vector<Vec3i> GetSurroundedWithCircle(Vec3i center, int redis) {
  std::vector<Vec3i> cells = GetSurrounded(center, redis);
  // The half cell rounds the square off gently: radius 1 keeps all 8 cells, as a diagonal is about
  // 1.41 away, while radius 2 drops just the 4 corners and keeps 20.
  std::erase_if(cells, [&](Vec3i cell) { return glm::length(Vec3(cell - center)) > redis + 0.5f; });
  return cells;
}

std::vector<Vec3i> GetDirSurrounded(Vec3i corner, int row, int col, int dir, int length) {
  std::vector<Vec3i> cells;
  // Directions 1 and 3 leave through the sides that are `col` long, 2 and 4 through those `row`
  // long. Any other direction gives no cells.
  for (int i = 0; i < (dir % 2 == 1 ? col : row); ++i) {
    if (dir == 1) Walk(cells, corner + Vec3i(0, i, 0), Left, length);
    if (dir == 2) Walk(cells, corner + Vec3i(i, col - 1, 0), Up, length);
    if (dir == 3) Walk(cells, corner + Vec3i(row - 1, i, 0), Right, length);
    if (dir == 4) Walk(cells, corner + Vec3i(i, 0, 0), Down, length);
  }
  return cells;
}

std::vector<Vec3i> Get2X2ByLeftDown(Vec3i cell) {
  return {cell, Right(cell), Up(cell), Up(Right(cell))};
}

bool IsSurrounded(Vec3i self, Vec3i other) {
  return other == Left(self) || other == Up(self) || other == Right(self) || other == Down(self);
}

bool IsInRange(Vec3i self, Vec3i target, int radius) {
  // Integer division: a radius of 2 or 3 reaches one cell each way. z is ignored.
  return std::abs(self.x - target.x) <= radius / 2 && std::abs(self.y - target.y) <= radius / 2;
}

// Keeps the two ends of each column, or of each row when `reverse`. (0,0), (0,1), (0,2) and (1,1)
// give (0,2), (0,0) and (1,1).
std::vector<Vec3i> SonGetSurround(std::span<const Vec3i> cells, bool reverse) {
  const auto turned = [reverse](int a, int b) { return reverse ? Vec3i(b, a, 0) : Vec3i(a, b, 0); };
  OrderedMap<int, std::pair<int, int>> extents;
  for (const Vec3i given : cells) {
    const Vec3i cell = turned(given.x, given.y);
    auto& [low, high] = extents.try_emplace(cell.x, cell.y, cell.y).first->second;
    low = std::min(low, cell.y);
    high = std::max(high, cell.y);
  }
  std::vector<Vec3i> outline;
  for (const auto& [line, extent] : extents) {
    // Swapping twice restores the order, so the same helper turns the cell back.
    outline.push_back(turned(line, extent.second));
    // A line of one cell would otherwise be listed twice.
    if (extent.first != extent.second) outline.push_back(turned(line, extent.first));
  }
  return outline;
}

std::vector<Vec2i> GenerateMatrixQueue(int n) {
  std::vector<Vec3i> cells;
  // One below the first cell, so that the first step up lands on (0, 0).
  Vec3i cursor(0, -1, 0);
  for (int side = n; side > 0; side -= 2) {
    cursor = Walk(cells, cursor, Up, side);
    cursor = Walk(cells, cursor, Right, side - 1);
    cursor = Walk(cells, cursor, Down, side - 1);
    // Stops a cell short of the column it began in, so the next run up enters the inner square.
    // For n = 3 the spiral ends at (1, 1), where this count is -1 and adds nothing.
    cursor = Walk(cells, cursor, Left, side - 2);
  }
  return std::vector<Vec2i>(cells.begin(), cells.end());
}

// The spiral from the middle outwards, ending at (0, 0).
std::vector<Vec2i> GenerateMatrix(int n) {
  std::vector<Vec2i> positions = GenerateMatrixQueue(n);
  std::ranges::reverse(positions);
  return positions;
}

Vec3i Str2V3Int(std::string_view text) {
  const std::vector<std::string> fields = Split(text, '_');
  const std::optional<int> x = TryParseInt(fields[0]);
  // "3_5" gives (3, 5, 0). A number that does not parse gives the zero cell, but a valid first
  // number with no second field throws from at().
  const std::optional<int> y = x ? TryParseInt(fields.at(1)) : std::nullopt;
  return y ? Vec3i(*x, *y, 0) : Vec3i(0);
}

std::vector<Vec3i> Str2V3IntList(std::string_view text) {
  std::vector<Vec3i> cells;
  // A part that does not parse still adds a zero cell, so positions in the list match those in the
  // text.
  for (const std::string& part : Split(text, '|')) cells.push_back(Str2V3Int(part));
  return cells;
}

}  // namespace thornvale
