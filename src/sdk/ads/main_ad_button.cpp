/*
 * Runs the HUD's timed offer of energy for an ad, from showing the button to handing the result
 * back to the pacing module. InitUI has to find the nodes before onOpen can start the countdown.
 * From there the offer either runs out in RefreshUI or is tapped in OnClick, which stops the
 * countdown and triggers an ad. Each outcome ends in HideMe, whose argument tells the pacing
 * module whether to wait its interval or its delay.
 */
#include "sdk/ads/main_ad_button.h"

#include "activities/ad_vip/ad_vip.h"
#include "config/common_cfg.h"
#include "core/game.h"
#include "core/log.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/base/format.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "hud/views/hud_main.h"
#include "net/net_manager.h"
#include "net/request_failure.h"
#include "protos/ads.h"
#include "sdk/ads/ad_data_module.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/main_ad_controller.h"
#include "ui/common/drops/drop_helper.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr float kTickSeconds = 1;
constexpr char kHud[] = "hud_main";

int RewardEnergy() { return CommonCfg::Instance().GetInt("AD_Reward_Currency"); }

}  // namespace

// The fallback button has no node, so its onOpen returns before showing anything and callers need
// no null check.
Ref<MainAdButton> MainAdButton::OfHud() {
  if (const auto hud = RefCast<hud_main>(Game::UI()->GetVmByName(kHud))) {
    if (const auto button = hud->adButton()) return button;
  }
  return MakeRef<MainAdButton>();
}

void MainAdButton::InitUI(Handle<Node> object) {
  gameObject = object;
  goDic.clear();
  if (!gameObject) return;
  // Nodes that are not found are left out of goDic, and Child then returns an empty handle. That
  // is why each use tests the handle first.
  for (const char* name : {"AdBtn", "num", "time", "timeImage"}) {
    if (const auto child = gameObject->FindDeep(name)) goDic[name] = child;
  }
  timeTxt = Child("time") ? Child("time")->Get<Text>() : Handle<Text>();
  adBtnAnimator = Child("AdBtn") ? Child("AdBtn")->Get<Animator>() : Handle<Animator>();
  if (const auto button = Child("AdBtn")) {
    SetOnClick(button->Get<Button>(), {this, &MainAdButton::OnClick});
  }
}

Handle<Node> MainAdButton::Child(const std::string& name) const {
  const auto found = goDic.find(name);
  return found == goDic.end() ? Handle<Node>() : found->second;
}

void MainAdButton::onOpen(const Ref<ADDataModule>& module) {
  _adDataModule = module ? module : GameApp::Resolve<ADDataModule>();
  if (!gameObject || !CheckShowAdBtn()) return;
  ShowMe();
  if (!Child("AdBtn")) {
    Log::Error("AdBtn is null");
    return;
  }
  if (const auto num = Child("num")) num->Get<Text>()->SetText(std::to_string(RewardEnergy()));
  curTime = static_cast<int>(_adDataModule->duration);
  if (timeTxt) timeTxt->SetText(Format("{0}s", curTime));
  StopFill();
  if (const auto image = Child("timeImage") ? Child("timeImage")->Get<Image>() : Handle<Image>()) {
    image->SetFillAmount(1);
    // The fill empties over the same number of seconds as the countdown, at an even pace, so the
    // ring and the text finish together.
    _fill = TweenValue(1.f, 0.f, static_cast<float>(curTime),
                       {image, [image](float amount) { image->SetFillAmount(amount); }})
                ->SetEase(Ease::Linear);
  }
  // This first call shows the full time and already takes one second off. With curTime 5 it shows
  // 5s and leaves 4; the ticks then show 4s to 1s, and the fifth tick finds 0 and hides the
  // button, five seconds after opening.
  RefreshUI();
  if (adBtnAnimator) adBtnAnimator->Play(Show_time_Anim);
  StartCountdown();
}

// The day's count is all that holds the button back; the hourly window is the ad manager's.
bool MainAdButton::CheckShowAdBtn() const {
  const AdWindow day = AdWindow::Load(StorageTag::ShowADNum_Day);
  // A count whose window began yesterday is not held against today's cap. Otherwise the test is
  // strict: with a cap of 12, a count of 11 still shows the button and 12 does not.
  return TimeUtil::IsYesterday(day.start) || day.count < Injected<IADVIPImp>()->showADMax_Day();
}

void MainAdButton::ShowMe() {
  SelfSetActive(gameObject, true);
  if (OnActive) OnActive(gameObject, true);
}

void MainAdButton::StartCountdown() {
  // A countdown left from an earlier opening is closed first; two timers would take off two
  // seconds at each tick.
  StopTicker();
  flag = Timer::OpenOneTimerWithSecond(kTickSeconds, {this, [this] { RefreshUI(); }}, {}, true);
}

void MainAdButton::RefreshUI() {
  if (curTime < 1) {
    // An offer that ran out counts as missed: the pacing takes its delay, and the chance of an
    // energy offer next time grows by addProWhenAdFail.
    StopTicker();
    HideMe(false);
    MainAdController::Instance().AddProbability(MainAdController::Instance().addProWhenAdFail);
    return;
  }
  if (!timeTxt) {
    Log::Error("{0}.RefreshUI() curTime={1}", "MainAdButton", curTime);
  } else {
    timeTxt->SetText(Format("{0}s", curTime));
  }
  --curTime;
}

void MainAdButton::StopTicker() {
  Timer::CloseOneTimer(flag);
  flag = 0;
}

void MainAdButton::StopFill() {
  if (_fill) _fill->Kill();
  _fill = nullptr;
}

void MainAdButton::HideMe(bool success) {
  // Both the fill and the timer end before the node is hidden, so neither goes on changing a
  // button that is no longer offered.
  StopFill();
  StopTicker();
  if (gameObject) {
    SelfSetActive(gameObject, false);
    if (OnActive) OnActive(gameObject, false);
  }
  // A button that was never opened has no module and so no pacing to restart.
  if (!_adDataModule) return;
  if (success) {
    _adDataModule->AdInterval();
  } else {
    _adDataModule->AdDelay();
  }
}

void MainAdButton::OnClick() {
  // The countdown stops at the tap, so the offer cannot run out while the ad plays.
  StopTicker();
  MainAdViewHelper::TempAddTimes();
  AdData ad;
  ad.isShowContinue = true;
  // Watching the ad is not enough by itself: the energy flies once the server has answered the
  // request. A failed request hides the button as a missed offer does.
  ad.successCb = {this, [this] {
                    MainAdController::Instance().OnShowAd();
                    NetManager::Post(
                        protos::SendADCDTimerEnd_C{},
                        {this, [this](const Ref<protos::SendADCDTimerEnd_S>&) { SendAdSuccess(); }},
                        {this, [this](int state) {
                           LogRequestFailure(state, "main ad view, click errorCode={0}", state);
                           SendAdFail();
                         }});
                  }};
  ad.failCb = {this, [this] {
                 Log::Info("main ad view, trigger ad failure! ");
                 HideMe(false);
               }};
  ad.adCloseCb = {this, [this] {
                    Log::Info("main ad view, trigger ad closed! ");
                    HideMe(false);
                  }};
  AdManager::TriggerAD(ad);
}

// The energy only flies: the server's updates with the reply have already changed the balance.
void MainAdButton::SendAdSuccess() {
  DropSetting drop(CurrencyType::Vi, RewardEnergy());
  // The drop starts from the button's place, which is read before HideMe switches the node off.
  if (const auto button = Child("AdBtn")) drop.From(Vec2(button->Position()));
  DropHelper::Drop(drop, {});
  HideMe(true);
}

void MainAdButton::SendAdFail() { HideMe(false); }

// The node belongs to the HUD, so the handles are let go here. The module is kept: a reply that
// arrives later finds no node to hide but still restarts the pacing through HideMe.
void MainAdButton::onClose() {
  StopTicker();
  gameObject = {};
  goDic.clear();
}

}  // namespace thornvale
