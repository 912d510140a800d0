#pragma once

#include "core/prelude.h"

namespace thornvale {

// Between cells of the map and the world.
class WorldUtil {
 public:
  static Vec3 CellPos2WorldPos(Vec3i cell);
};

}  // namespace thornvale
