#pragma once

#include "activities/operating/operating_gift.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

class ILocalizationService;
class ISdkService;

// One pack of a monthly offer: its buff's days and icon, its discount, two goods and its price.
class OperatingGiftItem : public BaseItem {
 public:
  void SetData(MonthActivityType kind, const Ref<protos::MonthActivityGift>& pack);

 protected:
  void Awake() override;

 private:
  void SetItem(const Handle<Node>& item, const std::string& icon, int num);
  void OnBuyBtnClick();

  MonthActivityType _monthActivity = MonthActivityType::Five;
  int _sort = 0;
  Handle<Text> _remainDayTxt;
  Handle<Text> _discountTxt;
  Handle<Text> _nameTxt;
  Handle<Text> _desTxt;
  Handle<Image> _buffIcon;
  Handle<Node> _item1;
  Handle<Node> _item2;
  Handle<Button> _buyBtn;
  Handle<Text> _buyTxt;
};

// The page of a monthly offer inside the hub: its two packs and a farmer who speaks of them.
class OperatingGiftView : public BaseDialog {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void RefreshUI(MonthActivityType kind);
  void OnPeopleBtnClick();
  void HideTalk();

  Injected<IOperatingGiftImp> _dataModule;
  Injected<ISdkService> SdkService;
  Injected<ILocalizationService> LocalizationService;
  Handle<OperatingGiftItem> _giftL;
  Handle<OperatingGiftItem> _giftR;
  Handle<Node> _talkObj;
  Handle<Text> _talkTxt;
  Handle<Button> _peopleBtn;
  Handle<Text> _titleTxt;
  Ref<engine::Tween> _scale;
  // The delayed call that ends the bubble; running while the farmer speaks.
  Ref<engine::Tween> _tween;
};

}  // namespace thornvale
