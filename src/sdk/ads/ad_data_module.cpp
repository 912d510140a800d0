/*
 * Runs the pauses between timed ad offers on the HUD. Server replies carry a count and start the
 * offer timer; when it fires, OpenAdView checks level, count and HUD in turn, then polls again a
 * second later, stops, or hands the module to the HUD's button. The button's calls to AdInterval
 * or AdDelay start the next round. A second path, from CdTimer to OpenUI, waits until a time sent
 * by the server and then polls for a ready video.
 */
#include "sdk/ads/ad_data_module.h"

#include <cstdlib>

#include "config/common_cfg.h"
#include "config/short_name.h"
#include "core/event_object.h"
#include "core/game.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "protos/ads.h"
#include "sdk/ads/ad_manager.h"
#include "sdk/ads/main_ad_button.h"
#include "tables/Common.h"
#include "ui/ui_service.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr int kSettingsRow = 316;
constexpr int kTooSoonState = 1223;
constexpr float kRecheckSeconds = 1;
constexpr char kHud[] = "hud_main";

float FloatSetting(std::string_view key) {
  return std::strtof(ShortName::GetCommonValue(key).c_str(), nullptr);
}

int IntSetting(std::string_view key) {
  return static_cast<int>(std::strtol(ShortName::GetCommonValue(key).c_str(), nullptr, 10));
}

}  // namespace

void ADDataModule::Loaded() {
  const auto row = Common_items::Get(kSettingsRow);
  // Without this row the defaults from the header stay in force, also for the four settings that
  // are read by name.
  if (!row) return;
  interval = FloatSetting("Timing_Advertising_produce_Cd");
  duration = FloatSetting("Timing_Advertising_Disappear");
  delay = FloatSetting("Timing_Advertising_Interval_Cd");
  maxTimes = IntSetting("Timing_Advertising_Max");
  minLevel = static_cast<int>(std::strtol(row->value.c_str(), nullptr, 10));
}

void ADDataModule::subscribeEvents(EventSystem&) {
  BindEvent(protos::GetADAllInfo_C::kId);
  BindEvent(protos::SendADCDTimerEnd_C::kId);
  BindEvent(protos::SendADCDTimerEndToLong_C::kId);
}

void ADDataModule::ClearAllData(bool) {
  // A timer left running would call back into the module after its data was cleared, so the three
  // ids are closed and zeroed together.
  for (int* id : {&timerId, &_cdTimerId, &_retryId}) {
    Timer::CloseOneTimer(*id);
    *id = 0;
  }
  _adCount = 0;
}

void ADDataModule::handleEvent(const EventObject& event) {
  if (!event.m_eventData.Is<NetResponsePackage>()) return;
  const auto package = event.Data<NetResponsePackage>();
  switch (event.m_eventId) {
    // Replies are bound under the id of their request, so the cases name the _C types while the
    // data is read as _S.
    case protos::GetADAllInfo_C::kId:
      if (const auto reply = package.GetData<protos::GetADAllInfo_S>()) {
        _adCount = reply->count;
        AdTimer(delay);
      }
      break;
    case protos::SendADCDTimerEnd_C::kId:
      if (const auto reply = package.GetData<protos::SendADCDTimerEnd_S>()) {
        _adCount = reply->count;
        AdTimer(interval);
      } else {
        OnTimerEndError(event);
      }
      break;
    case protos::SendADCDTimerEndToLong_C::kId:
      if (const auto reply = package.GetData<protos::SendADCDTimerEndToLong_S>()) {
        _adCount = reply->count;
        CdTimer(reply->cdTimer);
      }
      break;
    default:
      break;  // Replies to requests that are not the ads'.
  }
}

void ADDataModule::OnTimerEndError(const EventObject& event) {
  const int state = event.Data<NetResponsePackage>().ErrorCode;
  Log::Error("{0}.handleEvent() m_eventId=SendADCDTimerEnd_C, errorCode={1}", getName(), state);
  // This state is answered with another wait of `delay` seconds; other codes are logged and start
  // no timer here.
  if (state == kTooSoonState) AdTimer(delay);
}

void ADDataModule::AdTimer(float seconds) {
  // Closing the pending timer first keeps a single offer timer, so a reply that comes during a
  // wait restarts the wait.
  Timer::CloseOneTimer(timerId);
  timerId = Timer::OpenOneTimerWithSecond(seconds, {this, [this] {
                                                      // The id is cleared before OpenAdView runs, because
                                                      // that call may store the id of the next timer here.
                                                      timerId = 0;
                                                      OpenAdView();
                                                    }});
}

void ADDataModule::OpenAdView() {
  const auto user = _user->GetSelfUser();
  if (!user || user->Level < minLevel) return AdTimer(kRecheckSeconds);
  // Reaching the cap ends the polling: with maxTimes at 10, a count of 9 still makes an offer,
  // while 10 returns without a new timer.
  if (_adCount >= maxTimes) return;
  if (!Game::UI()->IsOpened(kHud)) return AdTimer(kRecheckSeconds);
  Timer::CloseOneTimer(timerId);
  timerId = 0;
  MainAdButton::OfHud()->onOpen(Ref<ADDataModule>(this));
}

void ADDataModule::CdTimer(int64_t endMillis) {
  const int seconds = TimeUtil::GetSecond(CreateDateTimeFromJavaMillis(endMillis));
  if (seconds <= 0) {
    if (_adCount > 0) OpenUI();
    return;
  }
  Timer::CloseOneTimer(_cdTimerId);
  _cdTimerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), {this, [this] {
                                                                             _cdTimerId = 0;
                                                                             if (_adCount > 0)
                                                                               OpenUI();
                                                                           }});
}

// Waits while the energy offer is open or no video is ready; nothing more opens from here.
void ADDataModule::OpenUI() {
  // CdTimer can lead here while a retry is pending; closing that retry keeps one poll running.
  Timer::CloseOneTimer(_retryId);
  _retryId = 0;
  if (Game::UI()->IsOpened("MainPurchView") || !AdIsReady()) {
    _retryId = Timer::OpenOneTimerWithSecond(kRecheckSeconds, {this, [this] { OpenUI(); }});
  }
}

bool ADDataModule::AdIsReady() { return AdManager::CanShow(false); }

}  // namespace thornvale
