#pragma once

#include <string>

#include "core/prelude.h"
#include "protos/map_records.h"

namespace thornvale {

// The repairs of ruins.
class IRepairBuildingDataModule {
 public:
  virtual ~IRepairBuildingDataModule() = default;

  virtual void RefreshRepairBuildingTag(bool show) = 0;
  virtual Ref<protos::TBuildingRepairNewBean> Get(const std::string& sid) const = 0;
  virtual void ReleaseAllTag() = 0;
};

}  // namespace thornvale
