#pragma once

#include <utility>
#include <vector>
#include "activities/operating/operating_center_view_data.h"
#include "tables/fwd.h"

namespace thornvale {

// The hub of gifts and activities.
class IOperatingCenterImp {
 public:
  virtual ~IOperatingCenterImp() = default;

  using Entry = std::pair<OperatingItemType, Ref<OperatingCenter_Data>>;
  virtual std::vector<Entry> AllGiftActivity() const = 0;
  // The row of one entry; null when the hub has none.
  virtual Ref<OperatingCenter_Data> GetTableDataSingle(OperatingItemType itemType) const = 0;
};

}  // namespace thornvale
