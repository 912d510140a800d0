#pragma once

#include <span>
#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingData;

// The room of the warehouse buildings, summed again only when they or the table have changed.
class WarehouseCapacityCache {
 public:
  int GetCapacity(const std::vector<Ref<BuildingData>>& buildings,
                  std::span<const Ref<WareHouse_ware>> config);

 private:
  std::vector<std::pair<int, int>> _entries;  // Each building's cid and level.
  Ref<WareHouse_ware> _firstConfig;           // A table that is read again has new rows.
  int _total = 0;
};

}  // namespace thornvale
