#pragma once

#include <string>
#include "core/prelude.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

class ExtraDropUtil {
 public:
  // Rolls what the building drops beside its product, as counts by item id.
  static OrderedMap<int, int> MathExtraDrop(const std::string& buildingSid);
};

}  // namespace thornvale
