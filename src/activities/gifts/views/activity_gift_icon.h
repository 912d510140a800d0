#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
}  // namespace engine

namespace thornvale {

class RedNode;

// The strip's icon of the gift centre, shown from its unlock while the shelf holds a pack, with the
// red count of the free pack.
class ActivityGiftIcon : public GiftIconBaseView {
 public:
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override { return _redCount > 0; }
  void ActivityBtnShowHide();
  void OnActivityGiftRedNumberChanged(const RedNode& node);
  void handleEvent(const EventObject&) override { ActivityBtnShowHide(); }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnActBtnClick();

  Handle<Button> mainBtn;
  int _redCount = 0;
};

}  // namespace thornvale
