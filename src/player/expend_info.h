#pragma once

#include <string>

#include "util/assets_entry.h"

namespace thornvale {

// A cost of one or more entries.
class ExpendInfo {
 public:
  void InitByExpend(const std::string& expendContent);
  // All zero when nothing is to be paid.
  AssetsEntry GetAssetFirst(bool withDiscount) const;
  // Multiplies every count, for a multiple of 2 or more.
  void GetMultipleAssets(int multiple);
};

}  // namespace thornvale
