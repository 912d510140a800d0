#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// An effect that a story line plays on a building: the story elves' controller shows it.
struct WorkFlow_BuildingEffectGenerate {
  Vec3i cellPos{0};
  std::string path;
  float duration = 0;
  Vec3 locPosition{0};
};

}  // namespace thornvale
