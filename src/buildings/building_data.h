#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// One building of the island on show.
class BuildingData : public RefCounted {
 public:
  int cid = 0;
  std::string sid;
  int level = 0;
};

}  // namespace thornvale
