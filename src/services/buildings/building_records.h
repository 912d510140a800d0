#pragma once

#include <optional>
#include <string>

#include "core/prelude.h"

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
  // Where the middle of a building of that kind with its origin at the cell stands in the world:
  // the cell's own place when no building stands there.
  virtual Vec3 GetBuildingCenterWorldPos(Vec3i cell, int buildingId) const = 0;
};

}  // namespace thornvale
