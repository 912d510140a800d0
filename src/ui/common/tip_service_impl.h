/*
 * Declares the service through which code that knows only ITipService can raise toasts, popups and
 * shortage offers, without depending on Tip or the toast queue.
 */
#pragma once

#include "core/system_service.h"
#include "ui/tip_service.h"

namespace thornvale {

// Hands the foundation's toasts and popups to Tip.
class TipServiceImpl : public SystemService, public ITipService {
 public:
  // No override here repeats a default argument, so a call made through this type has to pass each
  // argument.
  void T(const std::string& text) override;
  void TL(const std::string& langKey) override;
  void P1(const std::string& content, Callback<> confirmCb, const std::string& confirmStr,
          const std::string& title) override;
  void P3(const std::string& content, Callback<> confirmCb, Callback<> cancelCb,
          const std::string& confirmStr, const std::string& cancelStr, const std::string& title,
          Tip3FunToggleType funtoggletype) override;
  void ItemTip(int cid, Vec3 pos) override;
  bool CloseHoverTip() override;
  // The confirm callback takes an int here, unlike the other callbacks of this class, which take
  // nothing.
  void ConfirmBuy(CurrencyType tp, const std::string& priceTxt, Callback<void(int)> confirmCb,
                  Callback<> cancelCb) override;
  void ClearToasts() override;
  void BuyItems(const BuyCommonItemViewData& offer) override;
  void ItemNotEnough(CurrencyType ct, int shopMallType) override;
  void CommonDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) override;
  void CommonGoldTip(int needNum, Callback<> confirmCb) override;
  void CommonStrengthTip(int needNum, Callback<> confirmCb) override;
  void CommonRealDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) override;
};

}  // namespace thornvale
