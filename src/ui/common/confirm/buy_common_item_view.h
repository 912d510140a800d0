#pragma once

#include "ui/base_item.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Offers the items and currencies that are missing, for one price.
class BuyCommonItemView : public BasePopup {
 public:
  void SetData(const BuyCommonItemViewData& data);
  bool OnBgClick() override;
  // The back key declines as a tap beside the offer does, so that whoever made the offer hears of
  // it and does not wait for a purchase that never comes.
  void OnEscape() override {
    if (OnBgClick()) CloseView();
  }

 private:
  void InitUI() override;
  void onOpen(const Payload&) override {}
  int Price() const;
  void Buy();
  void Decline();

  BuyCommonItemViewData _data;
};

// One missing thing. Its button leads to where more can be had.
class BuyCommonItemView_ItemScript : public BaseItem {
 public:
  void SetData(Ref<ItemData> item, Callback<> jump, bool isCanSkip);
  void SetData(CurrencyType currency, int amount, Callback<> jump, bool isCanSkip);

 private:
  void Show(int count, Callback<> jump, bool isCanSkip);
  // Whether the pause that closing the island's gift view began is over; also when none began.
  bool GetCDState() const;
  // Whether the island on show sells a gift with the missing item that may still be offered.
  bool CanOfferIslandGift() const;
  void GoToIslandGift();
  bool GoToInstanceSource() const;
  void GoAndGet();

  Ref<ItemData> itemData;
  CurrencyType _currencyType = CurrencyType::UnKnow;
  Callback<> jumpAct;
};

}  // namespace thornvale
