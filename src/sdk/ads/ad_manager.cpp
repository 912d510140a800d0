/*
 * Takes requests for rewarded ads, decides whether one may play and hands the outcome to the
 * requester's callbacks. TriggerAD first settles the ad-VIP cases, then ShowRewardAd checks the
 * stored day and hour windows, keeps the callbacks and starts the ad through AdMax. What happens
 * to the ad comes back as events to OnAdEvent, which pays, fails or drops the kept callbacks. One
 * set of callbacks is held at a time, so a new request replaces the earlier one's.
 */
#include "sdk/ads/ad_manager.h"

#include "activities/ad_vip/ad_vip.h"
#include "activities/festival/template_activity_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "core/storage_tag.h"
#include "core/time_util.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "engine/scene/node.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "sdk/ads/ad_max.h"
#include "ui/common/tip.h"

namespace thornvale {
namespace {

constexpr int kSecondsAnHour = 3600;

Handle<AdManager>& TheInstance() {
  static Handle<AdManager> instance;
  return instance;
}

void Toast(std::string_view key) { Tip::T(Game::Localize(key)); }

}  // namespace

AdWindow AdWindow::Load(StorageTag tag) {
  const int64_t now = TimeUtil::GetNowTimeStamp();
  // The stored form is start and count joined by '_': "1700000000_4" gives start 1700000000 and
  // count 4. With nothing stored, a window starting now with no ads is returned; a part that does
  // not parse falls back by itself. Loading writes nothing.
  const auto parts = Split(Game::Storage()->UserLoad(tag, std::to_string(now) + "_0"), '_');
  if (parts.size() < 2) return {now, 0};
  return {TryParseLong(parts[0]).value_or(now), TryParseInt(parts[1]).value_or(0)};
}

void AdWindow::Save(StorageTag tag) const {
  Game::Storage()->UserSave(tag, std::to_string(start) + "_" + std::to_string(count));
}

void AdWindow::Reset(StorageTag tag) { AdWindow{TimeUtil::GetNowTimeStamp(), 0}.Save(tag); }

Handle<AdManager> AdManager::Instance() { return TheInstance(); }

void AdManager::Start() {
  // A second component stops here, before it listens; otherwise one ad event would be handled
  // twice.
  if (TheInstance() && TheInstance() != Handle<AdManager>(this)) return;
  TheInstance() = Handle<AdManager>(this);
  if (!_adMax) _adMax = MakeRef<AdMax>();
  for (const auto id : {LocalMessageType::AD_OnAdSuccess, LocalMessageType::AD_OnAdSFail,
                        LocalMessageType::AD_OnAdStoped, LocalMessageType::AD_OnAdClicked,
                        LocalMessageType::AD_OnAdOpen, LocalMessageType::CC_LoginSuccessful}) {
    EventSystem::Instance().Listen(id, {this, &AdManager::OnAdEvent});
  }
  // Init comes after the listeners are set, so events raised while the ads start up are heard.
  _adMax->Init(false);
}

void AdManager::Agreement() {
  if (const auto manager = Instance(); manager && manager->_adMax) manager->_adMax->SetGDPRCPRA();
}

bool AdManager::CanShow(bool isNotAdTip) {
  const auto manager = Instance();
  const bool ready = manager && manager->_adMax && manager->_adMax->IsReady();
  if (!ready && isNotAdTip) Toast("tip_Ad_notready");
  return ready;
}

void AdManager::TriggerAD(const AdData& ad) {
  const Injected<IADVIPImp> vip;
  if (vip->isADVIP()) {
    // The skip pays this request alone, never an earlier ad that ended unheard.
    if (const auto manager = Instance()) manager->DropRewardCallbacks();
    if (ad.successCb) ad.successCb();
    // The event lets listeners count the skipped ad like a watched one. OnAdEvent hears it too,
    // but the callbacks were dropped above, so DoOverCb does not pay a second time.
    EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdSuccess);
    return;
  }
  if (vip->isShowADVIP(ad)) return;
  if (CanShow(true)) {
    Instance()->ShowRewardAd(ad.successCb, ad.failCb, ad.adCloseCb);
    vip->ResetAdSuccessCount();
    return;
  }
  // ShowRewardAd counts the request on the other path; with no ad ready it has to be counted here.
  vip->CountShowAd();
  vip->ResetAdSuccessCount();
  if (ad.failCb) ad.failCb();
}

void AdManager::ShowRewardAd(Callback<> successCb, Callback<> failCb, Callback<> closeCb) {
  if (!LimitedAdTimes()) return;
  adCloseCb = std::move(closeCb);
  Injected<IADVIPImp>()->CountShowAd();
  if (!CanShow(false)) return;
  // The callbacks are in place before ShowAd, since its events may arrive during the call. The ad
  // is added to the caps afterwards.
  rewardSuccessCb = std::move(successCb);
  rewardFailCb = std::move(failCb);
  _adMax->ShowAd();
  SaveLimitedAdTimes();
}

bool AdManager::LimitedAdTimes() {
  const Injected<IADVIPImp> caps;
  const AdWindow day = AdWindow::Load(StorageTag::ShowADNum_Day);
  if (TimeUtil::IsYesterday(day.start)) {
    AdWindow::Reset(StorageTag::ShowADNum_Day);
  } else if (day.count >= caps->showADMax_Day()) {
    Toast("showmaxDay_Tip");
    return false;
  }
  const AdWindow hour = AdWindow::Load(StorageTag::ShowADNum_Hour);
  // The window ends once its full length has passed: with 2 hours, a start of 1000 is reset at
  // 8200, as 7200 seconds are reached. The cast makes the product 64-bit.
  if (TimeUtil::GetNowTimeStamp() - hour.start >=
      static_cast<int64_t>(caps->showADHour_Hour()) * kSecondsAnHour) {
    AdWindow::Reset(StorageTag::ShowADNum_Hour);
  } else if (hour.count >= caps->showADMax_Hour()) {
    Toast("showmaxHour_Tip");
    return false;
  }
  return true;
}

void AdManager::SaveLimitedAdTimes() {
  for (const StorageTag tag : {StorageTag::ShowADNum_Day, StorageTag::ShowADNum_Hour}) {
    AdWindow window = AdWindow::Load(tag);
    ++window.count;
    window.Save(tag);
  }
}

void AdManager::DoOverCb(bool successFlag) {
  // Both callbacks are taken out before one is called, so an outcome is paid once and a callback
  // that requests another ad can store new ones without losing them.
  const Callback<> success = std::exchange(rewardSuccessCb, {});
  const Callback<> fail = std::exchange(rewardFailCb, {});
  if (successFlag && success) success();
  if (!successFlag && fail) fail();
}

void AdManager::DropRewardCallbacks() {
  rewardSuccessCb = {};
  rewardFailCb = {};
}

void AdManager::OnAdEvent(const EventObject& event) {
  switch (event.Type()) {
    case LocalMessageType::AD_OnAdOpen:
      // Cleared at opening, so a reward left from before does not count for this ad.
      adIsPlaySuccess = false;
      break;
    case LocalMessageType::AD_OnAdSuccess:
      adIsPlaySuccess = true;
      DoOverCb(true);
      Injected<ITemplateActivityDataModule>()->Trigger(TemplateTask::Ad, 0, 1);
      break;
    case LocalMessageType::AD_OnAdSFail:
      if (event.m_eventData.Is<std::string>()) Tip::T(event.m_eventData.GetOr<std::string>());
      DoOverCb(false);
      break;
    case LocalMessageType::AD_OnAdStoped:
      OnAdStopped();
      break;
    case LocalMessageType::CC_LoginSuccessful:
      if (const auto self = Injected<IUserDataModule>()->GetSelfUser(); self && _adMax) {
        _adMax->SetUserId(std::to_string(self->Uid));
      }
      break;
    default:
      break;
  }
}

void AdManager::OnAdStopped() {
  // The flag is set by the reward event, so that event has to come before the stop for the ad to
  // count as earned.
  if (!adIsPlaySuccess) {
    // An ad closed early pays nothing, then or later.
    DropRewardCallbacks();
    if (const Callback<> close = std::exchange(adCloseCb, {})) close();
    Toast("AD_CloseTip");
  }
  adIsPlaySuccess = false;
}

}  // namespace thornvale
