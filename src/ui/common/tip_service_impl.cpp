/*
 * Passes each call of the tip interface on to static functions and keeps no state of its own.
 * Nearly everything goes to Tip, while clearing toasts goes to TipQueue and the item offer to
 * BuyCommonMng. Callbacks arrive by value and are moved on, so they must not be used here after
 * the call.
 */
#include "ui/common/tip_service_impl.h"

#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/common/tip_queue.h"

namespace thornvale {

void TipServiceImpl::T(const std::string& text) { Tip::T(text); }

void TipServiceImpl::TL(const std::string& langKey) { Tip::TL(langKey); }

void TipServiceImpl::P1(const std::string& content, Callback<> confirmCb,
                        const std::string& confirmStr, const std::string& title) {
  Tip::P1(content, std::move(confirmCb), confirmStr, title);
}

void TipServiceImpl::P3(const std::string& content, Callback<> confirmCb, Callback<> cancelCb,
                        const std::string& confirmStr, const std::string& cancelStr,
                        const std::string& title, Tip3FunToggleType funtoggletype) {
  Tip::P3(content, std::move(confirmCb), std::move(cancelCb), confirmStr, cancelStr, title,
          funtoggletype);
}

void TipServiceImpl::ItemTip(int cid, Vec3 pos) { Tip::ItemTip(cid, pos); }

bool TipServiceImpl::CloseHoverTip() { return Tip::CloseHoverTip(); }

void TipServiceImpl::ConfirmBuy(CurrencyType tp, const std::string& priceTxt,
                                Callback<void(int)> confirmCb, Callback<> cancelCb) {
  Tip::ConfirmBuy(tp, priceTxt, std::move(confirmCb), std::move(cancelCb));
}

void TipServiceImpl::ClearToasts() { TipQueue::Clear(); }

void TipServiceImpl::BuyItems(const BuyCommonItemViewData& offer) {
  BuyCommonMng::ShowBuyCommonItemUI(offer);
}

void TipServiceImpl::ItemNotEnough(CurrencyType ct, int shopMallType) {
  Tip::ItemNotEnough(ct, shopMallType);
}

// Tip runs confirmCb right after making its offer, before this returns, and not on a press of the
// player.
void TipServiceImpl::CommonDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) {
  Tip::CommonDiamondTip(needNum, std::move(confirmCb), std::move(closeCb));
}

void TipServiceImpl::CommonGoldTip(int needNum, Callback<> confirmCb) {
  Tip::CommonGoldTip(needNum, std::move(confirmCb));
}

void TipServiceImpl::CommonStrengthTip(int needNum, Callback<> confirmCb) {
  Tip::CommonStrengthTip(needNum, std::move(confirmCb));
}

// Unlike the other shortage tips, this one runs confirmCb only when the player presses the button
// that leads to the shop.
void TipServiceImpl::CommonRealDiamondTip(int needNum, Callback<> confirmCb, Callback<> closeCb) {
  Tip::CommonRealDiamondTip(needNum, std::move(confirmCb), std::move(closeCb));
}

}  // namespace thornvale
