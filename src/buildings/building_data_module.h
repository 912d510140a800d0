#pragma once

#include <string>
#include <vector>

#include "buildings/building_data.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"

namespace thornvale {

class GiftBuildingData;

// The buildings of the island on show.
class IBuildingDataModule {
 public:
  virtual ~IBuildingDataModule() = default;

  // By sid.
  virtual const OrderedMap<std::string, Ref<BuildingData>>& GetAllBuildingDates() const = 0;
  virtual void LocalUpdateData(const std::vector<Ref<protos::Building>>& updateData,
                               bool hasLoginSyncAllData) = 0;
  // Null if that building is no gift building.
  virtual Ref<GiftBuildingData> GetGiftBuildDataBySid(const std::string& sid) const = 0;
};

}  // namespace thornvale
