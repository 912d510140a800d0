#pragma once

#include <string>

#include "core/prelude.h"
#include "ui/buy_items_offer.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class Tip3FunToggleType { None, NetTimeOutToggle };

// The toasts and shared popups that the foundation shows: its front door to ui/common, where Tip
// answers each call as its function of the same name does.
class ITipService {
 public:
  virtual ~ITipService() = default;

  // A toast of the text, or of the localized key.
  virtual void T(const std::string& text) = 0;
  virtual void TL(const std::string& langKey) = 0;
  // One button, and two.
  virtual void P1(const std::string& content, Callback<> confirmCb, const std::string& confirmStr,
                  const std::string& title) = 0;
  virtual void P3(const std::string& content, Callback<> confirmCb, Callback<> cancelCb,
                  const std::string& confirmStr, const std::string& cancelStr,
                  const std::string& title, Tip3FunToggleType funtoggletype) = 0;
  virtual void ItemTip(int cid, Vec3 pos) = 0;
  // False when no hover tip shows.
  virtual bool CloseHoverTip() = 0;
  virtual void ConfirmBuy(CurrencyType tp, const std::string& priceTxt,
                          Callback<void(int)> confirmCb, Callback<> cancelCb) = 0;
  // Forgets the toasts that wait; those on the screen play to their end.
  virtual void ClearToasts() = 0;
  // Offers the missing items and currencies together.
  virtual void BuyItems(const BuyCommonItemViewData& offer) = 0;

  // The shortages, each leading to its offer.
  virtual void ItemNotEnough(CurrencyType ct, int shopMallType) = 0;
  virtual void CommonDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) = 0;
  virtual void CommonGoldTip(int needNum, Callback<> confirmCb) = 0;
  virtual void CommonStrengthTip(int needNum, Callback<> confirmCb) = 0;
  virtual void CommonRealDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) = 0;
};

}  // namespace thornvale
