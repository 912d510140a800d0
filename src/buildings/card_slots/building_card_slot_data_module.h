#pragma once

#include <string>
#include <vector>
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class IBuildingCardSlot {
 public:
  virtual ~IBuildingCardSlot() = default;

  virtual bool IsEmptyCardSlot() const = 0;
};

// The card slots of one building.
class IBuildingCardSlotContainer {
 public:
  virtual ~IBuildingCardSlotContainer() = default;

  virtual std::vector<Ref<IBuildingCardSlot>> AllBuildingCardSlot() const = 0;
};

// The heroes that sit in the buildings' card slots.
class IBuildingCardSlotDataModule {
 public:
  virtual ~IBuildingCardSlotDataModule() = default;

  // The one that all crop plots share.
  virtual Ref<IBuildingCardSlotContainer> GetFarmBuildingCardSlotContainer() const = 0;
  virtual void ClearAllCardSlotDates() = 0;
  virtual std::vector<Ref<protos::BuildingCardSlot>> ToDataCacheProvider() const = 0;
  virtual Ref<IBuildingCardSlotContainer> GetFactoryBuildingCardSlotContainer(
      const std::string& sid) const = 0;
};

}  // namespace thornvale
