#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
}  // namespace engine

namespace thornvale {

class RedNode;

// The strip's icon of the hub's main page, with the page's red count.
class OperatingCenterIcon : public GiftIconBaseView {
 public:
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override { return _redCount > 0; }
  void OperatingCenterBtnShowHide();
  void handleEvent(const EventObject&) override { OperatingCenterBtnShowHide(); }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnOperatingCenterBtnClick();
  void OnOperatingCenterRedNumberChange(const RedNode& node);

  Handle<Button> mainBtn;
  int _redCount = 0;
};

}  // namespace thornvale
