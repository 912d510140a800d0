#pragma once

#include "core/prelude.h"

namespace thornvale {

// The map of the island on show.
class World : public RefCounted {
 public:
  void ClearBuilding();
};

}  // namespace thornvale
