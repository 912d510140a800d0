#pragma once

#include "ui/layer_bases.h"

namespace thornvale {

class GoldPropsGiftInfo;
class ViewBinderGoldPropsGiftView;

// The offer of a pack of gold props: its props, price, discount and the time the offer has left.
class GoldPropsGiftView : public BasePopup {
 protected:
  void InitUI() override;
  // All that it shows comes with OnShow.
  void onOpen(const Payload&) override {}
  void OnShow(const Payload& args) override;
  void handleEvent(const EventObject& event) override;

 private:
  void UpdateView();
  void UpdateTimer();
  void OnClickBuy();

  Ref<ViewBinderGoldPropsGiftView> _binder;
  Ref<GoldPropsGiftInfo> giftInfo;
  int _timer = 0;
};

}  // namespace thornvale
