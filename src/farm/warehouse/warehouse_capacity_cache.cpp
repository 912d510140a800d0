#include "farm/warehouse/warehouse_capacity_cache.h"

#include <algorithm>

#include "buildings/building_data.h"
#include "engine/base/parse.h"
#include "tables/WareHouse.h"

namespace thornvale {

int WarehouseCapacityCache::GetCapacity(const std::vector<Ref<BuildingData>>& buildings,
                                        std::span<const Ref<WareHouse_ware>> config) {
  if (config.empty()) return 0;
  std::vector<std::pair<int, int>> entries;
  for (const auto& building : buildings) {
    if (building) entries.emplace_back(building->cid, building->level);
  }
  if (entries == _entries && config.front() == _firstConfig) return _total;

  int total = 0;
  for (const auto& entry : entries) {
    const auto row = std::ranges::find(
        config, entry, [](const auto& ware) { return std::pair(ware->BuildingID, ware->Level); });
    if (row != config.end()) total += ParseInt((*row)->capacity);
  }
  _entries = std::move(entries);
  _firstConfig = config.front();
  return _total = total;
}

}  // namespace thornvale
