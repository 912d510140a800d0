#pragma once

#include <string>
#include <vector>

#include "buildings/building_data.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

// The buildings of the island on show.
class IBuildingDataModule {
 public:
  virtual ~IBuildingDataModule() = default;

  // By sid.
  virtual const OrderedMap<std::string, Ref<BuildingData>>& GetAllBuildingDates() const = 0;
  virtual void LocalUpdateData(const std::vector<Ref<protos::Building>>& updateData,
                               bool hasLoginSyncAllData) = 0;
};

}  // namespace thornvale
