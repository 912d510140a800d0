#pragma once

#include <string>

namespace thornvale {

// The names, pictures and prices of items.
class ItemUtil {
 public:
  // Empty for an item without a row.
  static std::string GetIconPath(int itemId);
};

}  // namespace thornvale
