/*
 * Adds up the room of a list of warehouse buildings and keeps the sum for the next call.
 * GetCapacity first lets Holds compare the buildings and the table with the snapshot taken at the
 * last sum, and only a difference leads to Rebuild, which looks up and parses the rows again. The
 * comparison is one pass over the buildings, with no search of the table.
 */
#include "farm/warehouse/warehouse_capacity_cache.h"

#include <algorithm>
#include <stdexcept>

#include "buildings/building_data.h"
#include "engine/base/format.h"
#include "engine/base/parse.h"
#include "tables/WareHouse.h"

namespace thornvale {

Ref<WareHouse_ware> FindWarehouseRow(std::span<const Ref<WareHouse_ware>> config, int cid,
                                     int level) {
  const auto row = std::ranges::find_if(
      config, [&](const auto& ware) { return ware->BuildingID == cid && ware->Level == level; });
  return row == config.end() ? nullptr : *row;
}

int WarehouseRowCapacity(const WareHouse_ware& row) {
  if (const auto value = TryParseInt(row.capacity)) return *value;
  throw std::runtime_error(
      Format("Capacity is not Integer Level : '{0}'  Cid : '{1}'", row.Level, row.BuildingID));
}

int WarehouseCapacityCache::GetCapacity(const std::vector<Ref<BuildingData>>& buildings,
                                        std::span<const Ref<WareHouse_ware>> config) {
  return Holds(buildings, config) ? _total : Rebuild(buildings, config);
}

bool WarehouseCapacityCache::Holds(const std::vector<Ref<BuildingData>>& buildings,
                                   std::span<const Ref<WareHouse_ware>> config) const {
  // An empty table gives null here, just as Rebuild stores it, so a sum made without rows can
  // still hold.
  const Ref<WareHouse_ware> first = config.empty() ? nullptr : config.front();
  if (!_valid || first != _firstConfig || config.size() != _configCount ||
      buildings.size() != _entries.size()) {
    return false;
  }
  for (size_t i = 0; i < buildings.size(); ++i) {
    const Entry& entry = _entries[i];
    const auto& building = buildings[i];
    if (building != entry.Building) return false;
    if (building && (building->cid != entry.Cid || building->level != entry.Level)) return false;
    // The text is compared with the copy taken at the last sum, so a row edited in place, say from
    // "200" to "250", is noticed though its pointer is the same.
    if (entry.Config && entry.Config->capacity != entry.Capacity) return false;
  }
  return true;
}

int WarehouseCapacityCache::Rebuild(const std::vector<Ref<BuildingData>>& buildings,
                                    std::span<const Ref<WareHouse_ware>> config) {
  _valid = false;  // A row that throws leaves it so.
  _entries.clear();
  int total = 0;
  for (const auto& building : buildings) {
    // A null building gets an entry too: Holds pairs the lists by index and compares their sizes,
    // so leaving it out would force a new sum on every call.
    Entry& entry = _entries.emplace_back(Entry{.Building = building});
    if (!building) continue;
    entry.Cid = building->cid;
    entry.Level = building->level;
    const auto row = FindWarehouseRow(config, entry.Cid, entry.Level);
    if (!row) continue;
    total += WarehouseRowCapacity(*row);
    entry.Config = row;
    entry.Capacity = row->capacity;
  }
  _total = total;
  _firstConfig = config.empty() ? nullptr : config.front();
  _configCount = config.size();
  _valid = true;
  return total;
}

}  // namespace thornvale
