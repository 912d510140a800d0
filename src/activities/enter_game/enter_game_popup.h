#pragma once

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
};

}  // namespace thornvale
