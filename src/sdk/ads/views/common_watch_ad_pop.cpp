/*
 * Opens from an offer whose texts, price and callbacks onOpen takes over, then waits for one of
 * three choices. WatchAd and PayDiamonds call the callback of their own way and close the dialog,
 * but not before the ad or the payment has succeeded. Close is the way out without either, and the
 * one that calls the offer's close callback.
 */
#include "sdk/ads/views/common_watch_ad_pop.h"

#include <charconv>

#include "core/data_manager.h"
#include "core/game.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "sdk/ads/ad_manager.h"
#include "ui/common/tip.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kKey[] = "CommonWatchADPop";

// Reads the leading number and stops at the first other character: "120" gives 120 and "1,200"
// gives 1. Text that doesn't start with a number, or a number too large for an int, leaves 0.
int ReadPrice(const std::string& digits) {
  int price = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), price);
  return price;
}

}  // namespace

void CommonWatchADPop::InitUI() {
  OnClick("BlueBtn", {this, &CommonWatchADPop::WatchAd});
  OnClick("currencyGreenBtn", {this, &CommonWatchADPop::PayDiamonds});
  OnClick("CloseBtn", {this, &CommonWatchADPop::Close});
  OnClick("Bg", {this, &CommonWatchADPop::Close});
}

void CommonWatchADPop::onOpen(const Payload& data) {
  // Without an offer there is nothing to fill in, so the view closes itself at once.
  if (!data.Is<CommonWatchADData>()) return CloseView();
  const auto offer = data.Get<CommonWatchADData>();
  Find<Text>("TipTxt")->SetText(offer.TipTxt());
  _cost = ReadPrice(offer.PayDiamonTxt());
  Game::Data().ExpendDiscount->currencyDiamondDiscount(Find<Text>("priceTxt"), _cost);
  Find<Text>("content")->SetText(offer.ContentTxt());
  _costCallBack = offer.CostCallBack();
  _watchADCallBack = offer.WatchADCallBack();
  _closeCallBack = offer.CloseCallBack();
  _analyticsInfo = offer.AnalyticsInfo();
}

// The dialog stays while the ad plays, and after an ad that failed.
void CommonWatchADPop::WatchAd() {
  AdData ad;
  ad.successCb = {this, [this] {
                    if (_watchADCallBack) _watchADCallBack();
                    CloseView();
                  }};
  ad.failCb = {this, [] {}};
  // Should the ad-VIP offer come up in place of this ad, its continue button is shown.
  ad.isShowContinue = true;
  AdManager::TriggerAD(ad);
}

// A running discount lowers what the player must hold; the full price is what is paid.
void CommonWatchADPop::PayDiamonds() {
  const int need = Game::Data().ExpendDiscount->GetDiscountAfter(CurrencyType::Di, _cost);
  if (Game::DataCurrency()->GetCurrencyNum(CurrencyType::Di) < need) {
    Tip::CommonDiamondTip(need);
    return;
  }
  Game::DataCurrency()->Pay(CurrencyType::Di, _cost, {this, [this](bool paid) {
                                                        // A payment that fails grants nothing and leaves the
                                                        // dialog open for another try.
                                                        if (!paid) return;
                                                        if (_costCallBack) _costCallBack();
                                                        CloseByName();
                                                      }});
}

void CommonWatchADPop::Close() {
  if (_closeCallBack) _closeCallBack();
  CloseByName();
}

void CommonWatchADPop::CloseByName() { BaseUIView::CloseView(kKey); }

}  // namespace thornvale
