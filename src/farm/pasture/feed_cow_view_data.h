#pragma once

#include <string>

#include "buildings/building_event.h"
#include "buildings/building_manager.h"
#include "farm/pasture/feed_cow_field_data.h"

namespace thornvale {

// "FeedCowView" is opened with a Ref to one of these.
class FeedCowViewData : public RefCounted {
 public:
  FeedCowViewData(std::string sid, int cid, FeedCowFields cowfieldList = {})
      : sid(std::move(sid)), cid(cid), cowfieldList(std::move(cowfieldList)) {}

  // Null while the building has no object on the map.
  Ref<BuildingModel> buildingmodel() {
    if (_model) return _model;
    if (const auto building = BuildingManager::GetBuildingEventBySid(sid)) _model = building->model;
    return _model;
  }

  std::string sid;
  int cid = 0;
  FeedCowFields cowfieldList;

 private:
  Ref<BuildingModel> _model;
};

}  // namespace thornvale
