#pragma once

#include <vector>

#include "protos/fwd.h"
#include "tables/fwd.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class ActivityGiftDotItem;

// A festival's gift pack: its rewards, discount, the festival's time left, and a price that buys
// it in the store.
class FestivalActivityGiftItem : public BaseItem {
 public:
  void SetData(const Ref<ShopMall_Purchase>& purchaseData, int purchaseTime, int timerId);

 private:
  void ShowRewards();

  Ref<ShopMall_Purchase> _purchaseData;
};

// The gift packs of a festival that are still for sale, one a page.
class FestivalActivityGiftView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void handleEvent(const EventObject& event) override;

 private:
  void RefreshCards();
  void ShowPage(int page);
  void MoveTo(int page);
  void SetArrows();
  void BuildDots();

  Ref<protos::QingRenJieDataBean> mQingRenJieDataBean;
  std::vector<Handle<FestivalActivityGiftItem>> _itemList;
  std::vector<Handle<ActivityGiftDotItem>> _activityDotLst;
  int _itemIndex = 0;
  int direction = -1;
  Ref<engine::Tween> _tween;
};

}  // namespace thornvale
