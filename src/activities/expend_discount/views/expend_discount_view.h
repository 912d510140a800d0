#pragma once

#include <vector>

#include "player/expend_discount_info.h"
#include "ui/layer_bases.h"

namespace thornvale {

// The player's spending discounts one at a time, with a tab for each: the one just granted, its
// improvement to a better one, or the renewal of one that has ended, each bought in the store.
class ExpendDiscountView : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

  void TakeEntries(const Payload& arg);
  void ChooseEntry();
  void MakeTabs();
  void TopBtnClickFun(int index);
  void onShow();
  void ShowBackground();
  void ShowNumbers();
  void ShowInstanceIcons();
  void ShowExpendDiscountBtnTrsEffect();
  void ShowFace(ExpendDiscountViewOpenType openType);

  void ShowRoot(Handle<Node> root);
  void ShowTiggerRoot();
  void ShowImproveRoot();
  void ShowRenewRoot();
  // The order's times in place of the percentage, for an order discount; `face` starts the names
  // of the face's order part.
  void ShowOrderTimes(const char* percentName, const std::string& face);

  void improveBtnHandler();
  void OnImproved();
  void renewBtnHandler();
  void saveRenewToggle();

  void UpdateTimer1();
  void UpdateTimer2();
  void UpdateRefresh(ExpendDiscountType type);

  Ref<CostDiscount_Config> Row() const;
  Handle<Text> Background(const char* name) const;

  std::vector<Handle<Node>> ExpendDiscountBtnTrs;
  Handle<Node> awardPerfab;
  std::vector<int> _timerIds;
  int _timerId2 = 0;
  std::vector<ExpendDiscountViewData> viewdatas;
  int dataIndex = 0;
  Ref<ExpendDiscountInfo> discountinfo;
  Ref<CostDiscount_skin> skindata;
  bool _renewShown = false;
};

}  // namespace thornvale
