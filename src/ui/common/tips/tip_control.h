#pragma once

#include <optional>

#include "engine/input/pointer_event.h"
#include "ui/base_item.h"
#include "ui/common/tips/tip_data.h"

namespace thornvale {

// Shows a hover tip beside its node. All controls share one tip, which the next touch closes.
// TipControlExtension attaches one in a single call.
class TipControl : public baseObject,
                   public PointerClickHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
 public:
  void Fields(auto& visit) {
    visit("tipData", _tipData);
    visit("disposeTime", _disposeTime);
  }

  void SetTip(TipData tipData);
  void LoadTip();
  // Closes whichever tip is showing, and runs this control's close callback.
  void DisposeTip();
  // The same without a callback.
  static void CloseTip();
  // Closes the tip showing, if any, as the next touch would. False when none shows.
  static bool DisposeShownTip();
  // Opens as a click does: until the time is over, or during a guide until the next touch.
  void FunClick();
  // For that many whole seconds.
  void Show(float duration);
  void SetTrigger() { _isUse = true; }
  void RemoveListeners() { _isUse = false; }

  void OnPointerClick(PointerEvent& event) override;
  void OnPointerDown(PointerEvent& event) override;
  void OnPointerUp(PointerEvent& event) override;

 private:
  void Awake() override { _isUse = _tipData.has_value(); }
  void OnDisable() override;
  bool OpensOn(TipTrigger trigger) const {
    return _isUse && _tipData && _tipData->Trigger == trigger;
  }
  void StartAutoClose();
  void OnTouch();

  std::optional<TipData> _tipData;
  int _disposeTime = 1;
  bool _isUse = false;
};

}  // namespace thornvale
