/*
 * Keeps a record for each registration activity kind the server has sent and pushes its state to
 * the entrance node held for that kind. Lists come at login or in replies and pass through
 * Refresh, which replaces records, restarts the refresh countdowns and schedules one request for
 * the next refresh instant. The reply to that request leads back to Refresh, so the cycle carries
 * itself on. A record runs its own end timer and raises RegistActivityTimer when its state
 * changes; the module answers by pushing the stored record of that kind to its entrance.
 */
#include "activities/regist_activity_data_module.h"

#include <algorithm>

#include "activities/activity_btn_state.h"
#include "core/event_system.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/login.h"
#include "tables/LimitTimeActivity.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

// A value below 1 counts as no instant: without an end the activity gets no end timer, and without
// a refresh instant it gets no countdown.
std::optional<DateTime> InstantOf(int64_t millis) {
  if (millis < 1) return std::nullopt;
  return CreateDateTimeFromJavaMillis(millis);
}

}  // namespace

RegistActivityInfo::RegistActivityInfo(int activitytype, ActivityState activityState,
                                       std::optional<DateTime> endTime,
                                       std::optional<DateTime> nextRefreshTime,
                                       Ref<LimitTimeActivity_Regist> row)
    : activityType(activitytype), EndTime(endTime), RefreshTime(nextRefreshTime) {
  // With Close passed in, the state leaves None and the event is raised; an activity that is still
  // running raises it again when SetRegistActivityInfo moves it to Starting.
  SetActivityState(activityState);
  activityData = std::move(row);
  SetRegistActivityInfo();
}

void RegistActivityInfo::SetActivityState(ActivityState state) {
  if (state == _activityState) return;
  _activityState = state;
  EventSystem::Instance().Dispatch(LocalMessageType::RegistActivityTimer, activityType);
}

void RegistActivityInfo::SetRegistActivityInfo() {
  if (EndTime) {
    const int seconds = TimeUtil::GetSecondRealy(*EndTime);
    // Less than one whole second left counts as ended, and no timer opens. With 90 seconds left, a
    // 90 second timer opens and the state becomes Starting below.
    if (seconds < 1) return SetActivityState(ActivityState::Close);
    Timer::CloseOneTimer(TimerID);
    TimerID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                            {this, [this] {
                                               SetActivityState(ActivityState::Close);
                                               Timer::CloseOneTimer(TimerID);
                                             }});
  }
  SetActivityState(ActivityState::Starting);
}

// Levels count only while the activity is Starting and has a table row. With ShowLv 5 and UnLockLv
// 8, level 4 gives Lock, 6 gives Show and 8 gives Unlock; a missing user counts as level 0.
UnlockConst::Status RegistActivityInfo::ObjState() const {
  using enum UnlockConst::Status;
  if (_activityState != ActivityState::Starting) return Lock;
  const auto self = Injected<IUserDataModule>()->GetSelfUser();
  const int level = self ? self->Level : 0;
  if (!activityData) return Lock;
  if (level >= activityData->UnLockLv) return Unlock;
  return level >= activityData->ShowLv ? Show : Lock;
}

void RegistActivityDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Replies are bound under the id of the request that asked for them, so the handler is the same
  // for both and differs only in the reply type.
  BindEvent(protos::GetAllRegistrationActivities_C::kId,
            {this, &RegistActivityDataModule::OnReply<protos::GetAllRegistrationActivities_S>});
  BindEvent(protos::TryRefreshRegistrationActivities_C::kId,
            {this, &RegistActivityDataModule::OnReply<protos::TryRefreshRegistrationActivities_S>});
  BindEvent(LoginSuccessful,
            {this, [this](const EventObject& event) {
               if (const auto login = event.Data<Ref<protos::LoginResponseData>>()) {
                 Refresh(login->registrationActivitieData);
               }
             }});
  BindEvent(RegistActivityTimer,
            {this, [this](const EventObject& event) { RefreshActivityObj(event.Data<int>()); }});
  // A new level can change what ObjState returns while the activity state stays the same, so no
  // RegistActivityTimer would announce it.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, &RegistActivityDataModule::RefreshAll});
}

template <class Reply>
void RegistActivityDataModule::OnReply(const EventObject& event) {
  if (const auto reply = event.Data<NetResponsePackage>().GetData<Reply>())
    Refresh(reply->activity);
}

void RegistActivityDataModule::Refresh(
    const std::vector<Ref<protos::RegistrationActivitie>>& list) {
  cacheTimes.clear();
  // The countdowns must be closed before the map is cleared, since their ids are held nowhere
  // else.
  for (const auto& [type, timer] : _cacheNextRefreshTimer) Timer::CloseOneTimer(timer);
  _cacheNextRefreshTimer.clear();
  for (const auto& record : list) {
    const auto info = MakeRef<RegistActivityInfo>(
        record->type, ActivityState::Close, InstantOf(record->endTime),
        InstantOf(record->lastRefreshTime), GetRegistData(record->type));
    _registActivityInfos[record->type] = info;
    // Skipped kinds have no entry in the countdown map, which is why ActivityRefreshNextTimeID
    // answers -1 for them.
    if (info->GetActivityState() == ActivityState::Close || !info->RefreshTime) continue;
    if (std::ranges::count(cacheTimes, *info->RefreshTime) == 0) {
      cacheTimes.push_back(*info->RefreshTime);
    }
    const int seconds = TimeUtil::GetSecondRealy(*info->RefreshTime);
    // The callback is empty because this timer only serves as the kind's countdown; the request
    // itself comes from the timer in ScheduleRefresh. An instant already past counts as 0 seconds.
    _cacheNextRefreshTimer[record->type] =
        Timer::OpenOneTimerWithSecond(static_cast<float>(std::max(seconds, 0)), {});
  }
  ScheduleRefresh();
}

// One timer, at the earliest instant that lies ahead: an instant already past would open none,
// and with it no refresh of the later ones.
void RegistActivityDataModule::ScheduleRefresh() {
  std::ranges::sort(cacheTimes);
  // With instants 30 seconds past, 40 ahead and 90 ahead, the one at 40 is picked. The reply then
  // brings a new list, and Refresh schedules the next.
  const auto next = std::ranges::find_if(
      cacheTimes, [](DateTime instant) { return TimeUtil::GetSecondRealy(instant) >= 1; });
  if (next == cacheTimes.end()) return;
  Timer::CloseOneTimer(_minRefreshTimer);
  _minRefreshTimer =
      Timer::OpenOneTimerWithSecond(static_cast<float>(TimeUtil::GetSecondRealy(*next)),
                                    {this, &RegistActivityDataModule::OnLastRefreshTimerCallBack});
}

void RegistActivityDataModule::OnLastRefreshTimerCallBack() {
  _minRefreshTimer = 0;
  NetManager::Post(protos::TryRefreshRegistrationActivities_C());
}

void RegistActivityDataModule::RegistActivity(int type, Handle<Node> object) {
  // An entrance already held for the kind stays; UnRegisterActivity must run before another node
  // can take its place.
  _activityObj.try_emplace(type, object);
  RefreshActivityObj(type);
}

ActivityState RegistActivityDataModule::GetActivityState(int type, int) const {
  const auto info = _registActivityInfos.find(type);
  return info == _registActivityInfos.end() ? ActivityState::Close
                                            : info->second->GetActivityState();
}

int RegistActivityDataModule::ActivityTimeID(int type, int) const {
  const auto info = _registActivityInfos.find(type);
  return info == _registActivityInfos.end() ? -1 : info->second->TimerID;
}

int RegistActivityDataModule::ActivityRefreshNextTimeID(int type) const {
  const auto timer = _cacheNextRefreshTimer.find(type);
  return timer == _cacheNextRefreshTimer.end() ? -1 : timer->second;
}

Handle<Node> RegistActivityDataModule::GetActivityObj(int type) const {
  const auto object = _activityObj.find(type);
  return object == _activityObj.end() ? nullptr : object->second;
}

// The id passed on is the kind when one entrance is refreshed and -1 when RefreshAll goes through
// them. Without a table row the unlock level is given as 0.
void RegistActivityDataModule::Push(const RegistActivityInfo& info, int activityId) const {
  const Handle<Node> object = GetActivityObj(info.activityType);
  if (!object) return;
  if (const auto state = ActivityBtnState::Of(object)) {
    state->SetState(info.GetActivityState(), info.ObjState(),
                    info.activityData ? info.activityData->UnLockLv : 0, activityId);
  }
}

void RegistActivityDataModule::RefreshActivityObj(int type) {
  const auto info = _registActivityInfos.find(type);
  if (info != _registActivityInfos.end()) Push(*info->second, type);
}

void RegistActivityDataModule::RefreshAll() {
  if (!Injected<IInstanceDataModule>()->ExistMajorCity()) return;
  for (const auto& [type, info] : _registActivityInfos) Push(*info, -1);
}

void RegistActivityDataModule::Dispose(bool) {
  _registActivityInfos.clear();
  // The id is set to 0 as the timer is closed, so no stale id is left to close later.
  Timer::CloseOneTimer(std::exchange(_minRefreshTimer, 0));
  for (const auto& [type, timer] : _cacheNextRefreshTimer) Timer::CloseOneTimer(timer);
  _cacheNextRefreshTimer.clear();
}

}  // namespace thornvale
