#pragma once

#include <vector>

#include "buildings/building_data.h"

namespace thornvale {

struct BuildingLock_tile;
struct Ground_tile;

// A building that is collected from level by level, together with the others of its tag. A Ref to
// one is the data of CollectMultiPlayCloseSpine and CollectMultiPlayStopSpine.
class BuildingTotalData : public RefCounted {
 public:
  BuildingTotalData(Ref<BuildingData> building, Ref<Ground_tile> ground,
                    Ref<BuildingLock_tile> lock);

  // True when the building has reached its last level just now.
  bool UpdateData(Ref<BuildingData> building);

  Ref<BuildingData> buildingdata;
  Ref<Ground_tile> groundtileData;
  Ref<BuildingLock_tile> buildinglockData;
  bool isEnd = false;
  int maxlevel = 0;
  int spineStartIndex = 0;
};

// The data of CollectMultiPlayChangeSpine.
struct CollectLevelChange {
  Ref<BuildingTotalData> changed;
  // The whole group, when this change has finished it.
  std::vector<Ref<BuildingTotalData>> finished;
};

}  // namespace thornvale
