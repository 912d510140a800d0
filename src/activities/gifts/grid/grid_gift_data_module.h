#pragma once

#include <string>
#include <vector>

#include "activities/activity_type.h"
#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// One grid offer: its rows, in order.
struct ActivityGridData : RefCounted {
  std::vector<Ref<GiftGrid_Data>> uigiftDataList;
};

// The gift offers that are laid out as grids.
class GridGiftDataModule : public RefCounted {
 public:
  // The holiday offer runs, and its grid is not used up.
  bool HasActivity22Tips() const;
  // `key` is an activity type in decimal.
  int GetRedNum(const std::string& key) const;
  bool HasActivity22Open() const;
  // The holiday offer has rewards, and the server multiplies them at least twofold.
  bool IsHolidayRewardMultiplied() const;
  // The grid of the offer of that activity; null when it has none.
  Ref<ActivityGridData> GetActivityGridDataByType(ActivityType type) const;
};

}  // namespace thornvale
