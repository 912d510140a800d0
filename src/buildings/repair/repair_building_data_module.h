#pragma once

namespace thornvale {

// The repairs of ruins.
class IRepairBuildingDataModule {
 public:
  virtual ~IRepairBuildingDataModule() = default;

  virtual void RefreshRepairBuildingTag(bool show) = 0;
};

}  // namespace thornvale
