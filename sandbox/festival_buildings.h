// The festivals whose building is raised stage by stage.
#pragma once

#include <map>
#include <set>

#include "protos/activity_records.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Where a festival's building goes down on the home island: on the open grass before the crop
// plots, with no building behind it on the screen. Beside the plots it stood in front of the feed
// mill, and its bubble lay over the mill's door, where the feed's task points.
inline constexpr int kFestivalBuildingX = 30;
inline constexpr int kFestivalBuildingY = 133;

// Each festival group's record, made at its first asking, and the gift packs bought.
struct FestivalProgress {
  static constexpr char kName[] = "festival_buildings";
  std::map<int, Ref<protos::QingRenJieDataBean>> records;
  // By the batch of their festival.
  std::map<int64_t, std::set<int>> bought;

  void Fields(auto& visit) {
    visit("records", records);
    visit("bought", bought);
  }
};

}  // namespace sandbox
