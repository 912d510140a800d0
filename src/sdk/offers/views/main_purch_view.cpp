/*
 * Holds the countdown shared by the energy and diamond offers, and the popups that confirm each
 * purchase. A subclass sets Display_Time and calls StartCountdown; the ticker then runs until Tick
 * finds no time left and calls OnCountdownOver, or until onClose stops it. The energy popup calls
 * back into MainPurchView to buy, while the diamond popup makes the purchase itself and closes
 * MainDmView from the store's callback.
 */
#include "sdk/offers/views/main_purch_view.h"

#include "config/common_cfg.h"
#include "core/game.h"
#include "engine/base/format.h"
#include "sdk/ads/main_ad_controller.h"
#include "sdk/offers/main_purch_data_module.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kTickSeconds = 1;

Ref<ShopMall_ViGift> CurrentGift() {
  return ShopMall_ViGift::Get(Injected<MainPurchDataModule>()->CurGiftID());
}

}  // namespace

// An override must call this, or timeTxt stays unset when Tick writes to it.
void TimedHudOffer::InitUI() { timeTxt = Find<Text>("time"); }

void TimedHudOffer::StartCountdown() {
  StopTicker();
  curTime = Display_Time;
  Tick();
  flag = RegTimerOneWithSecond(kTickSeconds, {this, [this] { Tick(); }}, {}, true);
}

void TimedHudOffer::Tick() {
  // A Display_Time of 3 shows 3 from the direct call, then 2 and 1; the next tick finds 0 and ends
  // the offer.
  if (curTime < 1) {
    StopTicker();
    OnCountdownOver();
    return;
  }
  timeTxt->SetText(Format("{0}s", curTime));
  --curTime;
}

void TimedHudOffer::StopTicker() {
  RemoveOneTimer(flag);
  flag = 0;
}

void TimedHudOffer::onClose() {
  StopTicker();
  BaseHudCurrency::onClose();
}

void MainPurchView::InitUI() {
  TimedHudOffer::InitUI();
  OnClick("AdBtn", {this, &MainPurchView::OpenConfirm});
}

void MainPurchView::onOpen(const Payload&) {
  Display_Time = CommonCfg::Instance().GetInt("Vi_Purch_View_DisplayTime");
  cfg = CurrentGift();
  if (!cfg) return CloseView();
  // Read from the row that will be bought, since Buy hands this amount to MainAdController.
  ViNum = cfg->baseVi;
  StartCountdown();
}

void MainPurchView::OnCountdownOver() {
  // Only expiry reports a failure; Buy and a missing gift close the view without it.
  MainAdController::Instance().OnPurchFail();
  CloseView();
}

void MainPurchView::OpenConfirm() {
  OpenView("MainPurchConfirmView", MainPurchConfirmViewParam{{this, &MainPurchView::Buy}});
}

void MainPurchView::Buy() {
  MainAdViewHelper::TempAddTimes();
  MainAdController::Instance().buyNum = ViNum;
  Game::Sdk()->Purchase(cfg->purchaseId);
  CloseView();
}

void MainPurchConfirmView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("BuyBtn", {this, &MainPurchConfirmView::Buy});
}

void MainPurchConfirmView::onOpen(const Payload& arg) {
  confirmCb = arg.GetOr<MainPurchConfirmViewParam>().confirmCb;
  const auto gift = CurrentGift();
  if (!gift) return CloseView();
  Find<Text>("VINum")->SetText(std::to_string(gift->baseVi));
  Find<Text>("BuyTxt")->SetText(Game::Sdk()->GetSkuPrice(gift->purchaseId));
}

void MainPurchConfirmView::Buy() {
  if (confirmCb) confirmCb();
  CloseView();
}

// The length is read when the view is built.
void MainDmView::InitUI() {
  TimedHudOffer::InitUI();
  Display_Time = CommonCfg::Instance().GetInt("DaZuanShi_View_BuyTime");
  OnClick("Btn", {this, [] { OpenView("MainDmConfirmView"); }});
}

void MainDmView::onOpen(const Payload&) { StartCountdown(); }

void MainDmConfirmView::InitUI() {
  OnClick("CloseBtn", {this, [this] { CloseView(); }});
  OnClick("BuyBtn", {this, &MainDmConfirmView::Buy});
}

void MainDmConfirmView::onOpen(const Payload&) {
  _data = ShopMall_ZuanshiGift::Get(CommonCfg::Instance().GetInt("DaZuanShi_View_ID"));
  // Closing here matters because Buy reads _data without a check.
  if (!_data) return CloseView();
  Find<Text>("VINum")->SetText(Format("{0}", _data->baseZuanshi));
  Find<Text>("SignTxt")->SetText(_data->off + "%");
  Find<Text>("BuyTxt")->SetText(Game::Sdk()->GetSkuPrice(_data->purchaseId));
}

void MainDmConfirmView::Buy() {
  CloseView();
  // The callback has no owner, so it is not tied to this popup, which is already closing.
  // MainDmView stays up and keeps counting until the callback runs or its time is out.
  Game::Sdk()->Purchase(_data->purchaseId, {kNoOwner, [] { BaseUIView::CloseView("MainDmView"); }});
}

}  // namespace thornvale
