/*
 * Shows the energy offer with a countdown and goes to the store once a second popup confirms it.
 * NoViAndShowView starts the chain from a shortage, the data module's reply opens MainPurchView,
 * and its Buy is handed to MainPurchConfirmView as a callback. Running out of time reports
 * OnPurchFail; buying closes the view without it.
 */
#include "sdk/offers/main_purch_view.h"

#include "config/common_cfg.h"
#include "core/game.h"
#include "engine/base/format.h"
#include "sdk/ads/main_ad_controller.h"
#include "sdk/offers/main_purch_data_module.h"
#include "sdk/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr float kTickSeconds = 1;

// Looked up afresh on each call by the id from the latest reply; both views close when it gives
// null.
Ref<ShopMall_ViGift> CurrentGift() {
  return ShopMall_ViGift::Get(Injected<MainPurchDataModule>()->CurGiftID());
}

}  // namespace

void MainAdController::NoViAndShowView() {
  if (!MainPurchDataModule::IsShortOfEnergy()) return;
  checkFlag = true;
  Injected<MainPurchDataModule>()->ReqShowView();
}

void MainPurchView::InitUI() {
  timeTxt = Find<Text>("time");
  OnClick("AdBtn", {this, &MainPurchView::OpenConfirm});
}

void MainPurchView::onOpen(const Payload&) {
  // A ticker left from an earlier opening would run beside the new one and drain curTime too fast.
  StopTicker();
  Display_Time = CommonCfg::Instance().GetInt("Vi_Purch_View_DisplayTime");
  cfg = CurrentGift();
  if (!cfg) return CloseView();
  curTime = Display_Time;
  timeTxt->SetText(Format("{0}s", curTime));
  Tick();
  flag = RegTimerOneWithSecond(kTickSeconds, {this, [this] { Tick(); }}, {}, true);
}

void MainPurchView::Tick() {
  // From 5, the direct call in onOpen shows 5 and the ticker 4 to 1; the tick after that finds 0
  // and ends the offer.
  if (curTime < 1) {
    StopTicker();
    MainAdController::Instance().OnPurchFail();
    CloseView();
    return;
  }
  timeTxt->SetText(Format("{0}s", curTime));
  --curTime;
}

void MainPurchView::OpenConfirm() {
  OpenView("MainPurchConfirmView", MainPurchConfirmViewParam{{this, &MainPurchView::Buy}});
}

void MainPurchView::Buy() {
  MainAdViewHelper::LastBuyTimes += 60;
  MainAdController::Instance().buyNum = ViNum;
  Game::Sdk()->Purchase(cfg->purchaseId);
  CloseView();
}

void MainPurchView::StopTicker() {
  RemoveOneTimer(flag);
  flag = 0;
}

void MainPurchView::onClose() {
  StopTicker();
  BaseHudCurrency::onClose();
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

}  // namespace thornvale
