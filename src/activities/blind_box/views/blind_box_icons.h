#pragma once

#include "hud/strip/icon_view.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace protos {
struct IAPStorer;
}

namespace thornvale {

class BlindBoxActivityModule;
class IBlindBoxActivityImp;
class ISdkService;

// The strip's blind box icon: the gift collection on its blind box page, which shows the gathering
// box.
class BlindBoxIcon : public GiftIconBaseView {
 public:
  void Fields(auto& visit) { visit("mainBtn", mainBtn); }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  void SetIceGiftNewBtn();
  void handleEvent(const EventObject&) override { SetIceGiftNewBtn(); }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void OnBlindBoxBtnClick();

  Injected<IBlindBoxActivityImp> IBlindboxActivityImp;
  Injected<ISdkService> SdkService;
  Handle<Button> mainBtn;
};

// The strip's icon of the normal blind box, with the card pack it holds and its countdown; it opens
// the hub on the box's entry.
class BlindBoxPhotoNewIcon : public GiftIconBaseView {
 public:
  void Fields(auto& visit) {
    visit("mainBtn", mainBtn);
    visit("GiftNewRed", GiftNewRed);
    visit("redCount", redCount);
    visit("timerText", timerText);
    visit("iconImage", iconImage);
  }

  void Initialize(BaseHud& baseView) override;
  void Dispose() override;
  bool IsRedState() const override;
  void SetIceGiftNewBtn();
  void handleEvent(const EventObject&) override { SetIceGiftNewBtn(); }

 protected:
  void SubscribeEvents(EventSystem& events) override;
  void UnSubscribeEvents(EventSystem& events) override;

 private:
  void ShowCardPack();
  void OnClick();

  Ref<BlindBoxActivityModule> iBlindBoxActivityImp;
  Ref<ISdkService> SdkService;
  Handle<Button> mainBtn;
  Handle<Node> GiftNewRed;
  Handle<Text> redCount;
  Handle<Text> timerText;
  Handle<Image> iconImage;
  int coolDownId = 0;
  Ref<protos::IAPStorer> _iapStorer;
};

}  // namespace thornvale
