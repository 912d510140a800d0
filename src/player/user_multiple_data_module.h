#pragma once

#include "core/prelude.h"
#include "util/assets_entry.h"

namespace thornvale {

// The multiple at which the player spends vigor and collects.
class UserMultipleDataModuleImpl : public RefCounted {
 public:
  bool IsCanMultiple(const AssetsEntry& firstCost) const;

  int curMultiple = 1;
};

}  // namespace thornvale
