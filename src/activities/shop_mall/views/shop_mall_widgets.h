#pragma once

#include "core/prelude.h"
#include "engine/input/pointer_event.h"
#include "ui/base_item.h"

namespace thornvale {

// The player's coins and diamonds, each with a button that leads to its page of the shop.
class CurrencyGD : public BaseItem {
 public:
  // The view that hosts the bar, closed on the way to the shop.
  std::string viewModule;

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  void GoToShopClickHandler(int page);
};

// A swipe across its object: 1 for one to the right, 2 for one to the left.
class UnLockScrollDrop : public Component, public DragHandler {
 public:
  static constexpr float kSwipe = 100;

  void SetAction(Callback<void(int)> action) { _action = std::move(action); }
  void OnBeginDrag(PointerEvent& event) override { _startX = event.position.x; }
  void OnDrag(PointerEvent&) override {}
  void OnEndDrag(PointerEvent& event) override;

 private:
  float _startX = 0;
  Callback<void(int)> _action;
};

}  // namespace thornvale
