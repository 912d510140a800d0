/*
 * Follows a building's level against the last level that its lock row sets, and reports the end at
 * most once.
 */
#include "buildings/building_total_data.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "tables/BuildingLock.h"

namespace thornvale {

BuildingTotalData::BuildingTotalData(Ref<BuildingData> building, Ref<Ground_tile> ground,
                                     Ref<BuildingLock_tile> lock)
    : groundtileData(std::move(ground)), buildinglockData(std::move(lock)) {
  const std::vector<std::string> parts = Split(buildinglockData->collectData, '_');
  // A collectData of "4_2" gives a maxlevel of 5 and a spineStartIndex of 2.
  maxlevel = ParseInt(parts.at(0)) + 1;
  spineStartIndex = ParseInt(parts.at(1));
  UpdateData(std::move(building));
}

bool BuildingTotalData::UpdateData(Ref<BuildingData> building) {
  buildingdata = std::move(building);
  if (isEnd) return false;
  return isEnd = buildingdata->level >= maxlevel;
}

}  // namespace thornvale
