#pragma once

#include <string>

#include "util/assets_entry.h"

namespace thornvale {

// The pictures, names and prices of currencies. A kind without a row throws.
class CurrencyEx {
 public:
  // Whether diamonds can buy it. Never throws.
  static bool IsForSale(int id);
  // The amount times the row's DiamondPrice.
  static int GetDiamondPriceFromOtherCurrency(CurrencyType type, int number);
  // Both round up.
  static int FormatDiamondPrice(float diamondCount);
  static int MathDiamondPrice(float diCount) { return FormatDiamondPrice(diCount); }

  static std::string GetIconPath(int id);
  static std::string GetIconPath(CurrencyType type) { return GetIconPath(static_cast<int>(type)); }
  static std::string GetIconBgPath(int id);
  static std::string GetName(int id);
  static std::string GetDesc(int id);
};

}  // namespace thornvale
