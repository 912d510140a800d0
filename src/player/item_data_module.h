#pragma once

#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The player's inventory.
class IItemDataModule {
 public:
  virtual ~IItemDataModule() = default;

  virtual int getItemNumById(int cid) const = 0;
  // Sets each entry's total to the held count plus its change.
  virtual void FixItemTotalData(const std::vector<Ref<protos::Item>>& changes) const = 0;
};

}  // namespace thornvale
