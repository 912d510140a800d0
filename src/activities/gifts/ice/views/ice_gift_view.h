#pragma once

#include "activities/gifts/ice/ice_gift.h"
#include "activities/gifts/views/gift_widgets.h"
#include "core/container.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One side of the older first-purchase gift: its picture, price and buy button, or a mask once
// the side holds nothing.
class IceGiftItem : public GiftItemTemplate {
 public:
  void SetData(const Ref<protos::iceBreakingInfo>& info, IceGiftSite site);

 protected:
  void Init() override;
  void OnBuyBtnClick() override;

 private:
  void ShowContents(int purchaseId);

  Injected<IIceGiftImp> _dataModule;
  IceGiftSite _site = IceGiftSite::Left;
  Handle<Node> _mask;
};

// The older first-purchase gift's two packs side by side.
class IceGiftView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void handleEvent(const EventObject& event) override;

 private:
  void Draw(IceGiftSite site);

  Injected<IIceGiftImp> _dataModule;
  Handle<IceGiftItem> _left;
  Handle<IceGiftItem> _right;
};

}  // namespace thornvale
