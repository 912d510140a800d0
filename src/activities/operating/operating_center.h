#pragma once

#include <utility>
#include <vector>
#include "activities/operating/operating_center_view_data.h"
#include "core/prelude.h"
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
  // How many red points the hub's entry of that kind shows.
  virtual int GetRedPointNum(OperatingItemType itemType) const = 0;
};

// A feature that the hub shows as one of its entries: whether it runs, and whether it waits for the
// player.
class IOperatingCenterDataImp {
 public:
  virtual ~IOperatingCenterDataImp() = default;
  virtual bool IsOpen(int param) const = 0;
  virtual bool HaveRed(int param) const = 0;
};

// A page that the hub or a collection hosts, asked before its host closes.
class IOperatingCenterSubview {
 public:
  virtual ~IOperatingCenterSubview() = default;
  // False while the page finishes something first; it runs `onClose` itself when done.
  virtual bool OnCloseBtn(Callback<> onClose) = 0;
  virtual bool IsBusying() const = 0;
};

}  // namespace thornvale
