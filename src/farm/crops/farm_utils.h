#pragma once

#include <string_view>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class BuildingData;

// Lists of cells, and the rectangles around them.
class FarmUtils {
 public:
  // Reads "12_40|13_40". What is no number counts as 0; a cell without "_" throws.
  static std::vector<Vec3i> FormatPos(std::string_view str);
  static Rect GetRect(const std::vector<Vec3i>& cells);
  // Around the buildings' own cells, not their footprints.
  static Rect GetRect(const std::vector<Ref<BuildingData>>& buildings);
};

}  // namespace thornvale
