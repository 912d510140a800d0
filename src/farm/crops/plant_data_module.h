#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

inline constexpr int kCropPlotCid = 43050004;

// The crop on one plot. Its times are seconds of the server's clock.
class PlantData : public RefCounted {
 public:
  PlantData(const protos::PlantCrop& crop, bool isupdateAnim);

  void Refresh(const protos::PlantCrop& crop);
  Ref<protos::PlantCrop> ToPlantCrop() const;

  const std::string sid;
  int cropCid = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  // False for the record that a plot makes for itself, until its planting has been sent.
  bool isupdateAnim = true;
};

// What grows on the plots, by the plot's building sid.
class IPlantDataModule {
 public:
  virtual ~IPlantDataModule() = default;

  virtual Ref<PlantData> GetData(const std::string& sid) const = 0;
  // Like the server's updates and removals, but without an event.
  virtual void LocalUpdateData(const std::vector<Ref<protos::PlantCrop>>& updateData) = 0;
  virtual void LocalRemoveData(const std::vector<std::string>& updateData) = 0;
};

}  // namespace thornvale
