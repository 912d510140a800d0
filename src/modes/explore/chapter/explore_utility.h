#pragma once

#include <string_view>
#include <vector>

namespace thornvale {

// Reads the ring cells that a link row joins.
struct ExploreUtility {
  // The first `count` cells of a "12,7,30" text; one that is not a number is 0. Throws for a text
  // with fewer.
  static std::vector<int> SplitGridStr(std::string_view linkGrid, int count);
  // The same for the Explore_LinkGrid row of that id; throws when there is none.
  static std::vector<int> SplitGridStr(int linkGridId, int count);
};

}  // namespace thornvale
