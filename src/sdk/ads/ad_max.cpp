/*
 * Drives the ad network for a single rewarded unit and turns its callbacks into the game's ad
 * events and analytics records. Init connects the callbacks and starts the network, whose ready
 * signal loads the first ad. From there the loading keeps itself going: a hidden ad loads the next
 * one, and a failed load tries again after a growing wait. AdManager listens to the events and
 * settles the rewards.
 */
#include "sdk/ads/ad_max.h"

#include <algorithm>

#include "core/config_service.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/base/text.h"
#include "engine/device/preferences.h"
#include "sdk/ads/desktop_ad_network.h"
#include "sdk/analytics/ad_record.h"
#include "sdk/native/phone_records.h"
#include "services/platform/sdk_service.h"
#include "util/json.h"

namespace thornvale {
namespace {

constexpr char kConsentKey[] = "IABTCF_AddtlConsent";
// The ad network's vendor number among the additional consents.
constexpr char kNetworkVendor[] = "2878";
// Caps the retry wait at 2 to the power of 6, which is 64 seconds.
constexpr int kLongestRetryPower = 6;

void Record(AE_Ad_Record record) { Game::Sdk()->AnalyticsTrigger(record); }

std::string Setting(std::string_view key) {
  return Injected<IConfigService>()->GetValue<std::string>("sdk", key);
}

}  // namespace

AdMax::AdMax() : _network(MakeRef<DesktopAdNetwork>()) {}
AdMax::~AdMax() = default;

void AdMax::Init(bool) {
  // The unit id is read first because the initialized callback loads an ad with it. The listeners
  // and the key are likewise set before Initialize, so that an early callback finds them.
  mRewardAdUnitId = Setting("ad_reward_unit");
  DesktopAdNetwork::Listener& on = _network->listener;
  on.initialized = {this, &AdMax::LoadRewardedAd};
  on.loaded = {this, &AdMax::OnLoaded};
  on.loadFailed = {this, &AdMax::OnLoadFailed};
  on.displayed = {this, &AdMax::OnDisplayed};
  on.receivedReward = {this, &AdMax::OnReceivedReward};
  on.revenuePaid = {this, &AdMax::OnRevenuePaid};
  on.hidden = {this, &AdMax::OnHidden};
  on.displayFailed = {this, &AdMax::OnDisplayFailed};
  on.clicked = {this, &AdMax::OnClicked};
  _network->SetSdkKey(Setting("ad_sdk_key"));
  _network->Initialize();
  _network->SetVerboseLogging(false);
  Record({.State = "0_初始化(只看状态)"});
}

void AdMax::SetGDPRCPRA() {
  const std::string consent = Preferences::GetString(kConsentKey);
  Log::Debug("set cmpstring:{0}", consent);
  const auto parts = Split(consent, '~');
  // With no stored text, or one without '~', consent is set to true.
  if (consent.empty() || parts.size() < 2) return _network->SetHasUserConsent(true);
  if (parts[0] == "1" || parts[0] == "2") {
    // The part after the first '~' is searched for the vendor: "2~43.2878" gives consent,
    // "2~43.89" refuses it. A text that starts with something other than 1 or 2 leaves the
    // network's setting unchanged.
    _network->SetHasUserConsent(parts[1].find(kNetworkVendor) != std::string::npos);
  }
}

void AdMax::SetUserId(const std::string& userId) { _network->SetUserId(userId); }

bool AdMax::IsReady() {
  const bool ready = _network->IsRewardedAdReady(mRewardAdUnitId);
  // A record is sent at each call that finds an ad ready, so polling this method adds records.
  if (ready) Record({.State = "1_准备阶段(看状态、是否准备就绪)", .IsReady = true});
  return ready;
}

void AdMax::ShowAd() {
  if (IsReady()) _network->ShowRewardedAd(mRewardAdUnitId);
  Record({.State = "2_开始展示广告阶段", .IsReady = true});
}

void AdMax::LoadRewardedAd() { _network->LoadRewardedAd(mRewardAdUnitId); }

// A load that succeeds starts the waits over, so the next failure waits 2 seconds again.
void AdMax::OnLoaded() { mRewardAdRetryAttempt = 0; }

void AdMax::OnLoadFailed() {
  ++mRewardAdRetryAttempt;
  // The attempt is counted first, so the waits run 2, 4, 8, 16, 32 and 64 seconds and then stay at
  // 64. The limit also keeps the shift within the range of an int.
  const int wait = 1 << std::min(kLongestRetryPower, mRewardAdRetryAttempt);
  Timer::OpenOneTimerWithSecond(static_cast<float>(wait),
                                {this, [this, wait](const Payload&) {
                                   Log::Debug("AdMax retries loading after {0} s", wait);
                                   LoadRewardedAd();
                                 }});
}

void AdMax::OnDisplayed() {
  EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdOpen);
  Record({.State = "4_打开广告阶段", .IsReady = true});
}

void AdMax::OnReceivedReward(const AdInfo& ad, int amount) {
  // The amount travels with the event, but AdManager pays through its callback and does not read
  // it.
  EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdSuccess, amount);
  Record({.State = "5_获得奖励阶段",
          .IsReady = true,
          .RewardName = ad.demandSource,
          .RewardAmount = amount,
          .PlacementName = ad.placement});
}

void AdMax::OnRevenuePaid(const AdInfo& ad) {
  const JsonValue revenue = {{"source", Setting("ad_revenue_source")},
                             {"revenue", ad.revenue},
                             {"currency", "USD"},
                             {"network", ad.networkName},
                             {"adUnit", ad.adUnitIdentifier},
                             {"placement", ad.placement}};
  // The revenue is written as JSON text to the phone records, apart from the analytics record
  // below.
  WritePhoneRecord("attribution", "trackAdRevenue", revenue.dump());
  Log::Debug("Ad revenue {0} from {1}", ad.revenue, ad.networkName);
  Record({.State = "AD收入回调",
          .IsReady = true,
          .RewardName = ToText(ad.revenue) + " " + ad.networkName});
}

void AdMax::OnHidden() {
  // The next load is requested before the listeners hear of the stop, so it does not wait for what
  // they do.
  LoadRewardedAd();
  EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdStoped);
  Record({.State = "6_广告隐藏时触发阶段", .IsReady = true});
}

void AdMax::OnDisplayFailed(int code, const std::string& message) {
  // The message is sent as text because AdManager shows a text payload to the player as a tip.
  EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdSFail, message);
  Record({.State = "9_展示失败阶段", .ErrorCode = code, .ErrorString = message});
}

void AdMax::OnClicked() {
  EventSystem::Instance().Dispatch(LocalMessageType::AD_OnAdClicked);
  Record({.State = "10_广告被用户点击时触发的回调事件", .IsReady = true});
}

}  // namespace thornvale
