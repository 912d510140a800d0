#pragma once

#include <string>

#include "ui/common/confirm/buy_common_mng.h"
#include "ui/layer_bases.h"

namespace thornvale {

// Offers one thing for diamonds, and the way to where it is got.
class BuyCommonView : public BasePopup {
 public:
  void SetData(const BuyCommonViewData& data);
  // For a price that falls while the view is open; at 0 it closes and calls back.
  void RefreshCurrency(int needDiNum, Callback<> callback = {});
  // Runs after the close button.
  void SetCloseAction(Callback<> action) { _closeAction = std::move(action); }

 private:
  void InitUI() override;
  void onOpen(const Payload&) override { _closeAction = {}; }
  void onClose() override;
  void ShowPrice(int price);
  void Buy();
  void GoAndGet();
  void Dismiss();

  BuyCommonViewData _data;
  Callback<> _closeAction;
};

struct BuyCommon2BtnData {
  std::string title;
  std::string desc;
  std::string iconPath;
  std::string numText;
  std::string confirmBtnTxt;
  std::string confirmBtnIcon;
  std::string cancelBtnTxt;
  Callback<> confirmAction;
  Callback<> cancelAction;
};

// A price with a yes and a no.
class BuyCommon2BtnView : public BasePopup {
 public:
  void SetData(const BuyCommon2BtnData& data);
  void SetConfirmCb(Callback<> action) { _data.confirmAction = std::move(action); }

 private:
  void InitUI() override;
  void onOpen(const Payload&) override {}

  BuyCommon2BtnData _data;
};

// Sells as many of one thing as the player chooses.
class BuyNumCommonView : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void Step(int change);
  void Refresh();
  void Purchase();

  BuyNumCommonViewData _data;
  int buyNum = 1;
  int unitPrice = 0;
  int ownDiamond = 0;
};

}  // namespace thornvale
