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
  // The open entries of a page, in the order of their rows.
  virtual std::vector<Entry> Get(OperatingUIType page) const = 0;
  std::vector<Entry> AllActivity() const { return Get(OperatingUIType::OperatingUI); }
  std::vector<Entry> AllGiftActivity() const { return Get(OperatingUIType::ActivityCollectionUI); }
  std::vector<Entry> AllLimitTimeActivity() const {
    return Get(OperatingUIType::LimitTimeActivityUI);
  }
  // The row of one entry, listed or not; null when the hub has none.
  virtual Ref<OperatingCenter_Data> GetTableDataSingle(OperatingItemType itemType) const = 0;
  // How many red points the hub's entry of that kind shows; 0 for one that is not open.
  virtual int GetRedPointNum(OperatingItemType itemType) const = 0;

  // The entry that the hub shows, for the pages inside it.
  virtual OperatingItemType CurOperatingItemType() const = 0;
  virtual void SetCurOperatingItemType(OperatingItemType itemType) = 0;
  // While a page plays an effect the hub takes no taps and does not close.
  virtual bool isOperatingCenterViewEffect() const = 0;
  virtual void SetOperatingCenterViewEffect(bool playing) = 0;
  // The hub opens again on that entry once it has closed.
  virtual void SetOperatingCenterCloseAct(const OperatingCenterViewData& actData) = 0;
  virtual void CallOperatingCenterCloseAct() = 0;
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
