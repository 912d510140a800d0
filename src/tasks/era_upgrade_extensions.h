#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

struct AgeLevelUp_Data;

class EraUpgradeExtensions {
 public:
  // The era's name in the player's language, with its number: "Harvest Age · 3".
  static std::string GetEraName(const AgeLevelUp_Data& row);
};

}  // namespace thornvale
