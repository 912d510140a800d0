/*
 * Turns the comma-separated cells of a link row into numbers; the overload by id finds the row and
 * hands its text to the other.
 */
#include "modes/explore/chapter/explore_utility.h"

#include <stdexcept>
#include <string>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/Explore.h"

namespace thornvale {

std::vector<int> ExploreUtility::SplitGridStr(std::string_view linkGrid, int count) {
  const std::vector<std::string> parts = engine::Split(linkGrid, ',');
  std::vector<int> cells;
  // For "12,x,30" and a count of 2 this gives 12 and 0, and the third cell is not read.
  for (int index = 0; index < count; ++index)
    cells.push_back(engine::TryParseInt(parts.at(index)).value_or(0));
  return cells;
}

std::vector<int> ExploreUtility::SplitGridStr(int linkGridId, int count) {
  const Ref<Explore_LinkGrid> row = Explore_LinkGrid::Get(linkGridId);
  if (!row) throw std::out_of_range("no link grid " + std::to_string(linkGridId));
  return SplitGridStr(row->LinkGrids, count);
}

}  // namespace thornvale
