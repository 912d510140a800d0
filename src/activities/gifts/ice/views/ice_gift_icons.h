#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace thornvale {

class IIceGiftImp;
class IIceGiftNewImp;

// The strip's icon of the three-day gift: a red mark while it is to be bought, then the number of
// days to collect, and the countdown of its module.
class IceGiftNewIcon : public GiftIconBaseView {
 public:
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override;
  void SetIceGiftNewBtn();
  void OnTimer(int timerId);
  void handleEvent(const EventObject&) override { SetIceGiftNewBtn(); }

  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("iceGiftNewRed", iceGiftNewRed);
    visit("redCount", redCount);
    visit("timerText", timerText);
  }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnIceGiftNewBtnClick();

  Ref<IIceGiftNewImp> IceGiftNewImp;
  Handle<Button> mainBtn;
  Handle<Node> iceGiftNewRed;
  Handle<Text> redCount;
  Handle<Text> timerText;
};

// The strip's icon of the older first-purchase gift, once the three-day one is bought.
class IceGiftIcon : public GiftIconBaseView {
 public:
  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void Refresh();
  void handleEvent(const EventObject&) override { Refresh(); }

  void Fields(auto& visit) {
    visit("iceGiftTimeTxt", iceGiftTimeTxt);
    visit("mainBtn", mainBtn);
  }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnIceGiftBtnClick();

  Handle<Text> iceGiftTimeTxt;
  Handle<Button> mainBtn;
};

}  // namespace thornvale
