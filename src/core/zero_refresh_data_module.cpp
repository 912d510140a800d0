#include "core/zero_refresh_data_module.h"

#include <algorithm>
#include <utility>

#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/device/preferences.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/login.h"
#include "protos/system.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// Time for the server to have turned the day over.
constexpr int kGraceSeconds = 20;

void Store(int64_t refreshTime) {
  Preferences::SetString("ServerZeroRefreshTime", std::to_string(refreshTime));
}

int SecondsUntil(int64_t serverTime) {
  return TimeUtil::GetSecondRealy(CreateDateTimeFromJavaMillis(serverTime));
}

void LogBadRefreshTime(int64_t refreshTime) {
  Log::Error("0点刷新  时间戳有误:" + std::to_string(refreshTime));
}

}  // namespace

void ZeroRefreshDataModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::LoginSuccessful, {this, &ZeroRefreshDataModule::OnLogin});
  BindEvent(protos::getRefreshTimestamp_C::kId, {this, &ZeroRefreshDataModule::OnRefreshTime});
  BindEvent(LocalMessageType::ServerClockMoved, {this, &ZeroRefreshDataModule::FollowServerClock});
}

void ZeroRefreshDataModule::ClearAllData(bool) { Timer::CloseOneTimer(_timerId); }

int ZeroRefreshDataModule::zeroTime() const {
  return std::max(SecondsUntil(zeroTimer) + kGraceSeconds, 0);
}

// A reply long on its way, as one given again to a resent request, may name a turn of the day that
// has passed already: it is logged, and the next one is asked for once the grace has run, where
// starting no timer would leave the day never turning over.
void ZeroRefreshDataModule::StartZeroTimer(int64_t refreshTime) {
  if (refreshTime <= 0) return LogBadRefreshTime(refreshTime);
  zeroTimer = refreshTime;
  const int seconds = std::max(SecondsUntil(refreshTime), 0);
  if (seconds == 0) LogBadRefreshTime(refreshTime);
  Broadcast(LocalMessageType::DirectionGiftTimerRefresh);
  // An earlier timer left running would raise the refresh twice, on this and every later day.
  Timer::CloseOneTimer(_timerId);
  _timerId =
      Timer::OpenOneTimerWithSecond(static_cast<float>(seconds) + kGraceSeconds, &ReqZeroTimer);
}

// The timer counts the device's time. A reply that moves the server's clock, as days moved on by
// the developer do, would leave it waiting for a turn of the day that has come already: the
// countdowns to it at nothing, and the day's refresh unasked for until the device's hours ran out.
// A request already on its way brings the next turn itself.
void ZeroRefreshDataModule::FollowServerClock(const EventObject&) {
  if (zeroTimer <= 0 || !Timer::IsTimerOpen(_timerId)) return;
  Timer::CloseOneTimer(std::exchange(_timerId, 0));
  const int seconds = zeroTime();
  if (seconds == 0) return ReqZeroTimer();
  _timerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), &ReqZeroTimer);
}

void ZeroRefreshDataModule::ReqZeroTimer() { NetManager::Post(protos::getRefreshTimestamp_C()); }

void ZeroRefreshDataModule::OnLogin(const EventObject& event) {
  const int64_t refreshTime = event.Data<Ref<protos::LoginResponseData>>()->zeroRefreshTime;
  StartZeroTimer(refreshTime);
  Store(refreshTime);
}

void ZeroRefreshDataModule::OnRefreshTime(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::getRefreshTimestamp_S>();
  if (!reply) return;
  StartZeroTimer(reply->refreshTime);
  Broadcast(LocalMessageType::ZeroRefreshData);
  Store(reply->refreshTime);
}

}  // namespace thornvale
