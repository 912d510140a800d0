#pragma once

#include <string>

#include "ui/layer_bases.h"
#include "util/assets_entry.h"

namespace thornvale {

// Empty texts leave the template's.
struct ConfirmBuyInfo {
  std::string content;
  // RMB is real money; any other price is a decimal integer.
  CurrencyType currencyTp = CurrencyType::UnKnow;
  std::string confirmBtnPriceTxt;
  std::string cancelTxt;
  Callback<void(int)> confirmCb;
  Callback<> cancelCb;
  bool isShowLimitTime = false;
};

// Confirms a purchase priced in one currency. A shortage never runs the caller's action.
class ConfirmBuy : public BasePopup {
 private:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void ShowPrice();
  bool CanAfford() const;
  void Confirm();
  void Cancel();

  ConfirmBuyInfo info;
  std::string _ownContent;
  std::string _ownCancelTxt;
};

}  // namespace thornvale
