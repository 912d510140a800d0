#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prelude.h"
#include "player/item_type.h"
#include "util/assets_entry.h"

namespace thornvale {

// A price in diamonds, and its label: the number, or "Free".
struct DiamondCount {
  int count = 0;
  std::string text;
};

// Game formulas, and tests of which scene is on show.
class Utility {
 public:
  // The rows of Formula_Data.
  enum Formula { kShipReset = 1, kBuildingSpeedUp, kFarmSpeedUp, kMarketReset, kGrowingCost };

  // A hero's combat power from its property row, with the player's own hero's attack and health
  // where there is one; 0 without a row.
  static int GetNextLevFightingValue(int cid);
  // Whether the first-purchase gift was bought.
  static bool HasGetFirstPayReward();

  static bool IsCityScene();
  static bool IsSelfCityScene();
  static bool IsOtherCityScene();
  static bool IsMajorCityScene();
  static int GetMajorCityId();

  static const std::vector<ItemType>& GetInventoryItemTypes();

  // Formulas 1 to 4 price `value` seconds; formula 5 scales the count `value` by `step`.
  static DiamondCount GetDiamondCountByTime(int formulaId, int value, int step = 0);
  static DiamondCount GetDiamondCountBeTime(int remainSecond, int diamondEvDay);

  // Halves go away from zero, unlike in the engine's RoundToInt.
  static int RoundToInt(float value);
  static float Round(float value, int decimals);
  // Up to a multiple of 5.
  static int Round5ToInt(float value);

  // Exactly `length` numbers. After a bad one, `values` holds those before it.
  static bool GetExcelParam(int length, std::string_view text, std::vector<float>& values,
                            char separator = '|');
  static std::optional<std::vector<float>> GetExcelParam(int length, std::string_view text);
};

}  // namespace thornvale
