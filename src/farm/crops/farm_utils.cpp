/*
 * Turns a text of cells into a list, and a list of cells or buildings into the rectangle around
 * it.
 */
#include "farm/crops/farm_utils.h"

#include "buildings/building_data.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"

namespace thornvale {

std::vector<Vec3i> FarmUtils::FormatPos(std::string_view str) {
  std::vector<Vec3i> cells;
  for (const auto& cell : Split(str, '|')) {
    const auto numbers = Split(cell, '_');
    cells.emplace_back(TryParseInt(numbers.at(0)).value_or(0),
                       TryParseInt(numbers.at(1)).value_or(0), 0);
  }
  return cells;
}

Rect FarmUtils::GetRect(const std::vector<Vec3i>& cells) {
  // The bounds start inverted, so the first cell sets both; coordinates must stay within this
  // number.
  constexpr int kBeyondTheMap = 9999;
  Vec2i low(kBeyondTheMap);
  Vec2i high(-kBeyondTheMap);
  for (const Vec3i cell : cells) {
    low = glm::min(low, Vec2i(cell));
    high = glm::max(high, Vec2i(cell));
  }
  const Vec2 corner(low);
  // A cell is one unit wide, hence the 1: cells 12_40 and 13_40 give a size of 2 by 1.
  const Vec2 size(high - low + 1);
  return {corner.x, corner.y, size.x, size.y};
}

Rect FarmUtils::GetRect(const std::vector<Ref<BuildingData>>& buildings) {
  std::vector<Vec3i> cells;
  for (const auto& building : buildings) cells.emplace_back(building->x, building->y, 0);
  return GetRect(cells);
}

}  // namespace thornvale
