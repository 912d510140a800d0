#pragma once

#include "core/payload.h"
#include "core/prelude.h"
#include "tables/fwd.h"

namespace thornvale {

// The queue of popups after a login.
class IEnterGamePopupImpl {
 public:
  virtual ~IEnterGamePopupImpl() = default;

  // Whether one of its popups is showing, and that popup's row.
  virtual bool IsPopped() const = 0;
  virtual Ref<EnterGame_Popup> Popup() const = 0;
  virtual void PopupNext() = 0;
  // True while the queue runs.
  virtual bool IsEnabled() const = 0;
};

// A module that a row of the queue names: it says whether the row's popup is due.
class IEnterGamePopupDataImpl {
 public:
  virtual ~IEnterGamePopupDataImpl() = default;
  virtual bool IsPopup(const Ref<EnterGame_Popup>& row) = 0;
};

// Such a module may also give the popup its argument.
class IEnterGamePopupParamImpl {
 public:
  virtual ~IEnterGamePopupParamImpl() = default;
  virtual Payload GetPopupParam(const Ref<EnterGame_Popup>& row) = 0;
};

}  // namespace thornvale
