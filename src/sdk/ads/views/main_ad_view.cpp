/*
 * Runs the offer from its entrance to its end: a bar drains while the countdown runs, and a tap
 * asks for the ad and closes the view. A countdown that runs out and a tap each post a message of
 * their own to the server. The ad's success leads to OnAdRewarded, which drops the energy.
 */
#include "sdk/ads/views/main_ad_view.h"

#include "config/common_cfg.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "net/net_manager.h"
#include "protos/ads.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/main_ad_controller.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

int RewardEnergy() { return CommonCfg::Instance().GetInt("AD_Reward_Currency"); }

}  // namespace

void MainAdView::InitUI() {
  TimedHudOffer::InitUI();
  adBtnAnimator = Find<Animator>("AdBtn");
  OnClick("AdBtn", {this, &MainAdView::OnAdTap});
}

void MainAdView::onOpen(const Payload&) {
  transform->SetLocalScale(Vec3(1));
  // Read before the tween, which empties the bar evenly over this time: with 10, half of it is
  // left at 5.
  Display_Time = CommonCfg::Instance().GetInt("Timing_Advertising_Disappear");
  Find<Text>("num")->SetText(std::to_string(RewardEnergy()));
  const Handle<Image> fill = Find<Image>("timeImage");
  fill->SetFillAmount(1);
  TweenValue(1.f, 0.f, static_cast<float>(Display_Time),
             {fill, [fill](float amount) { fill->SetFillAmount(amount); }})
      ->SetEase(Ease::Linear);
  if (adBtnAnimator) {
    adBtnAnimator->Play(Show_time_Anim_Bn);
    // The second clip waits for the length of the first, which it would otherwise cut short.
    DelayedCall(adBtnAnimator->ClipLength(Show_time_Anim_Bn),
                {this, [this] { adBtnAnimator->Play(Show_time_Anim); }});
  }
  StartCountdown();
}

void MainAdView::OnCountdownOver() {
  MainAdController::Instance().OnCloseAd();
  CloseView();
  NetManager::Post(protos::SendADCDTimerEndToLong_C{});
}

void MainAdView::OnAdTap() {
  // Posted at the tap, so it goes out whether or not the ad succeeds later.
  NetManager::Post(protos::SendADCDTimerEnd_C{});
  MainAdViewHelper::TempAddTimes();
  AdData ad;
  ad.successCb = {this, &MainAdView::OnAdRewarded};
  ad.failCb = {this, [] {}};
  AdManager::TriggerAD(ad);
  CloseView();
}

void MainAdView::OnAdRewarded() {
  MainAdController::Instance().OnShowAd();
  DropHelper::Drop(DropSetting(CurrencyType::Vi, RewardEnergy()), {});
  MainAdViewHelper::AdSuccess({});
  CloseView();
}

}  // namespace thornvale
