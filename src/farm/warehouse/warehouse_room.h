#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"

namespace thornvale {

class BuildingData;
class BuildingModel;

inline constexpr int kFreeWarehouseCid = 801101;
inline constexpr int kPaidWarehouseCid = 802101;
inline constexpr int kPaidWarehouseBaseCid = 802001;

// The room of each kind of warehouse, as the warehouse views and their records show it.
struct WarehouseLimits {
  int free = 0;
  int paid = 0;
  int extension = 0;  // Bought from the server.
  int total = 0;
};
WarehouseLimits GetWareHouseLimits();
// Those of these warehouses with this bought room; a capacity that is no number counts as none.
WarehouseLimits WarehouseLimitsOf(const std::vector<Ref<BuildingData>>& warehouses, int extension);

// The room of one warehouse at its level; 0 without a row. Throws on a capacity that is no number.
int WarehouseRoom(int cid, int level);
// The room of the warehouses on the island, counted afresh, plus the bought room. Throws when there
// is no warehouse.
int CountWarehouseRoom();
// The warehouse of that kind as it stands on the map; null when there is none.
Ref<BuildingModel> WarehouseModel(int cid);
// While the warehouse's privilege card runs, its room has no end.
bool WarehouseIsBoundless();
// Once a warehouse has been built, repaired or upgraded: its red dots and the gauges of its room
// count again.
void AnnounceWarehouseRoom();

}  // namespace thornvale
