/*
 * Puts a priced purchase to the player and runs the caller's confirm action only if the price can
 * be paid. Opening copies the request into `info`, which the price display, the check and both
 * answers then read. The check works from the price text, so that text must be a whole number
 * unless the currency is RMB.
 */
#include "ui/common/confirm/confirm_buy.h"

#include "core/data_manager.h"
#include "engine/base/parse.h"
#include "engine/widgets/toggle.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "ui/common/asset_icons.h"
#include "ui/common/confirm/buy_common_mng.h"
#include "ui/common/tip.h"
#include "ui/common/tip_queue.h"
#include "ui/view_kit.h"

namespace thornvale {

void ConfirmBuy::InitUI() {
  OnClick("currencyGreenBtn", {this, &ConfirmBuy::Confirm});
  OnClick("BlueBtn", {this, &ConfirmBuy::Cancel});
  OnClick("CloseBtn", {this, &ConfirmBuy::Cancel});
  // Read here, before onOpen first overwrites the labels; later they may hold a caller's text.
  _ownContent = Find<Text>("content")->GetText();
  _ownCancelTxt = Find<Text>("txt")->GetText();
}

void ConfirmBuy::onOpen(const Payload& arg) {
  // The word of a purchase just made would stand over this question and read as its answer.
  TipQueue::SendAwayShown();
  info = arg.Get<ConfirmBuyInfo>();
  ShowPrice();
  Find<Text>("content")->SetText(info.content.empty() ? _ownContent : info.content);
  Find<Text>("txt")->SetText(info.cancelTxt.empty() ? _ownCancelTxt : info.cancelTxt);
  Find("Toggle")->SetActive(info.isShowLimitTime);
}

void ConfirmBuy::ShowPrice() {
  const bool isMoney = info.currencyTp == CurrencyType::RMB;
  Find("rmbPriceTxt")->SetActive(isMoney);
  Find("priceIcon")->SetActive(!isMoney);
  Find("priceTxt")->SetActive(!isMoney);
  // Hidden first, as an earlier opening may have left it showing.
  SelfSetActive(Find("diamondDiscount"), false);
  const Handle<Text> label = Find<Text>(isMoney ? "rmbPriceTxt" : "priceTxt");
  label->SetText(info.confirmBtnPriceTxt);
  if (isMoney || info.currencyTp == CurrencyType::UnKnow) return;

  LoadSprite(Find<Image>("priceIcon"), info.currencyTp);
  // Text that is not a number stays as written, without a discount.
  const std::optional<int> price = TryParseInt(info.confirmBtnPriceTxt);
  if (price && info.currencyTp == CurrencyType::Di) {
    Game::Data().ExpendDiscount->currencyDiamondDiscount(label, *price, {}, {}, "#E89717");
  }
}

// Of the price as it is shown, which for diamonds is the discounted one.
bool ConfirmBuy::CanAfford() const {
  // The text for real money need not be an integer, so this returns before ParseInt.
  if (info.currencyTp == CurrencyType::RMB) return true;
  int price = ParseInt(info.confirmBtnPriceTxt);
  if (info.currencyTp == CurrencyType::Di) {
    // If 100 is discounted to 80, 85 diamonds are enough.
    price = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, price);
  }
  return Game::DataCurrency()->IsEnough(info.currencyTp, price);
}

void ConfirmBuy::Confirm() {
  if (CanAfford()) {
    info.confirmCb(1);
  } else if (info.currencyTp == CurrencyType::Di) {
    CloseView();
    CloseView("ShopMallView");
    // Returns before the toggle is saved, so a diamond shortage leaves the silence as it was. A
    // shortage of another currency still saves it.
    return Tip::ItemNotEnough(CurrencyType::Di);
  } else {
    Tip::TL("title_lackresources");
  }
  if (info.isShowLimitTime) BuyCommonMng::SetSilencedToday(Find<Toggle>("Toggle")->IsOn());
  CloseView();
}

void ConfirmBuy::Cancel() {
  info.cancelCb();
  CloseView();
}

}  // namespace thornvale
