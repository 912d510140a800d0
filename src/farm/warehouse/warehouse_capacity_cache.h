#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

class BuildingData;

// The room of the warehouse buildings, summed again only when one of them, its level, or the row
// that gave its room has changed. A row whose capacity is not a whole number throws, and keeps
// throwing until the table is mended.
class WarehouseCapacityCache {
 public:
  int GetCapacity(const std::vector<Ref<BuildingData>>& buildings,
                  std::span<const Ref<WareHouse_ware>> config);

 private:
  struct Entry {
    Ref<BuildingData> Building;
    int Cid = 0;
    int Level = 0;
    Ref<WareHouse_ware> Config;  // Null when no row matched.
    std::string Capacity;
  };

  bool Holds(const std::vector<Ref<BuildingData>>& buildings,
             std::span<const Ref<WareHouse_ware>> config) const;
  int Rebuild(const std::vector<Ref<BuildingData>>& buildings,
              std::span<const Ref<WareHouse_ware>> config);

  bool _valid = false;
  Ref<WareHouse_ware> _firstConfig;  // A table that is read again has new rows.
  size_t _configCount = 0;
  std::vector<Entry> _entries;
  int _total = 0;
};

// The first row of that building and level, or null.
Ref<WareHouse_ware> FindWarehouseRow(std::span<const Ref<WareHouse_ware>> config, int cid,
                                     int level);
// Its capacity; throws when the text is not a whole number.
int WarehouseRowCapacity(const WareHouse_ware& row);

}  // namespace thornvale
