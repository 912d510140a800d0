#pragma once

#include <vector>
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The heroes that sit in the buildings' card slots.
class IBuildingCardSlotDataModule {
 public:
  virtual ~IBuildingCardSlotDataModule() = default;

  virtual void ClearAllCardSlotDates() = 0;
  virtual std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const = 0;
};

}  // namespace thornvale
