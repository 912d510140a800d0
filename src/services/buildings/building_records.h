#pragma once

#include <optional>
#include <string>

namespace thornvale {

// What the foundation reads of the buildings of the island on show, which src/buildings answers
// with the rest of IBuildingDataModule and registers under both.
class IBuildingRecords {
 public:
  virtual ~IBuildingRecords() = default;

  // The kind of the building with that sid; none when there is no such building.
  virtual std::optional<int> GetBuildingCid(const std::string& sid) const = 0;
  // The energy that the cottage's level holds at the most; 0 without a cottage.
  virtual int GetMaxVigor() const = 0;
};

}  // namespace thornvale
