#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

struct AgeLevelUp_Data;

class EraUpgradeExtensions {
 public:
  // The era's name in the player's language, with its number: "Harvest Age · 3".
  static std::string GetEraName(const AgeLevelUp_Data& row);
  static std::string GetEraUpgradeTitle(const AgeLevelUp_Data& row);
  // What the next big era asks for, and what this level keeps closed.
  static std::string GetEraUpgradeDesc(const Ref<AgeLevelUp_Data>& row);
  // The currencies, then the items; parts that do not read are left out.
  static std::vector<AssetsEntry> GetRewards(const AgeLevelUp_Data& row);
  // The last row's id when it is the table's last level, else the first row's.
  static int GetFirstEraId(const std::vector<Ref<AgeLevelUp_Data>>& eraDataList);
};

}  // namespace thornvale
