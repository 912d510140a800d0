#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

// The strip's icon of the gold exclusive gift while its first bag can be bought, with the time
// its activity has left.
class GoldExclusiveGiftIcon : public GiftIconBaseView {
 public:
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override;
  void SetGiftNewBtn();
  void handleEvent(const EventObject&) override { SetGiftNewBtn(); }

  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("GiftNewRed", GiftNewRed);
    visit("redCount", redCount);
    visit("timerText", timerText);
  }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnGiftNewBtnClick();

  Handle<Button> mainBtn;
  Handle<Node> GiftNewRed;
  Handle<Text> redCount;
  Handle<Text> timerText;
};

}  // namespace thornvale
