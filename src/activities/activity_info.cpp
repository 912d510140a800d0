/*
 * Takes one limited-time activity through its phases by the times the server gave it.
 * SetActivityTime picks the phase for the present moment and arms a single timer for the next
 * boundary; the step run there posts what the server needs and, directly or through the server's
 * new list, has the phase decided again. SetActivityState announces real changes only. What others
 * see also depends on ObjState, which weighs the player's level, tasks and experience against the
 * activity's row.
 */
#include "activities/activity_info.h"

#include <map>
#include <utility>

#include "activities/activity_kinds.h"
#include "activities/activity_post_times.h"
#include "activities/limit_time_activity_manager.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/clock.h"
#include "engine/base/run_local.h"
#include "instances/instance_data_module.h"
#include "net/net_manager.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/ranking.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"
#include "util/time_ex.h"

namespace thornvale {
namespace {

constexpr double kStartThrottleSeconds = 2;
constexpr int64_t kEndThrottleMs = 1000;
constexpr char kActivityCenterRed[] = "Main.Farm.ActivityCenter";

// Whole seconds from now until then; below 1 means it does not lie ahead.
int SecondsUntil(DateTime at) { return TimeUtil::GetSecondRealy(at); }
bool LiesAhead(DateTime at) { return SecondsUntil(at) >= 1; }

// The event that tells others that an activity of this type has ended; none for most types.
std::optional<LocalMessageType> RemovalEvent(int type) {
  using enum LocalMessageType;
  // An event named by the activity's kind goes before the fixed list below.
  if (const ActivityKind* kind = ActivityKinds::Find(type); kind && kind->endedEvent) {
    return kind->endedEvent;
  }
  switch (static_cast<ActivityType>(type)) {
    case ActivityType::Rebate1:
    case ActivityType::Rebate2:
    case ActivityType::Rebate3:
      return ACTIVITY_REMOVE;
    case ActivityType::LotteryTicket:
      return ACTIVITY_LotteryTicket_REMOVE;
    case ActivityType::DezaActivity:
      return ACTIVITY_Deza_REMOVE;
    default:
      return std::nullopt;
  }
}

// When the tasks of each activity were last asked to go, by type and batch, on the server's clock:
// activities that end in the same second each send their own.
RunLocal<std::map<std::pair<int, int>, int64_t>> taskDeletions;

// A pair not seen before starts at 0, which lies so far back that its first request goes out.
int64_t& LastTaskDeletion(int type, int batch) { return (*taskDeletions)[{type, batch}]; }

void PostGetAllActivity(ErrorCallback failed = {}) {
  NetManager::Post(protos::GetAllActivity_C(), {}, std::move(failed));
}

}  // namespace

// Gives -1 once the activity has ended, 1 while it has yet to start and 0 while it runs.
int ActivityDataInfo::Today() const {
  const DateTime now = TimeUtil::Now();
  if (endTime < now) return -1;
  return startTime > now ? 1 : 0;
}

ActivityInfo::ActivityInfo(const ActivityDataInfo& data)
    : activityDataInfo(data.severinfo), localActivityData(nullptr), _activityDataInfo(data) {}

// An activity locked for this player reads as closed even while its phase runs. ObjState reads the
// raw field for that reason: calling this method from there would never end.
ActivityState ActivityInfo::GetActivityState() const {
  return ObjState() == UnlockConst::Status::Lock ? ActivityState::Close : _activityState;
}

void ActivityInfo::SetActivityState(ActivityState state) {
  // Deciding the same phase again is silent, so SetActivityTime can be repeated without a burst of
  // events.
  if (state == _activityState) return;
  const ActivityState previous = std::exchange(_activityState, state);
  // The first phase of this one type is set without the event or the red dot's refresh; its later
  // changes are announced like any other.
  if (previous == ActivityState::None &&
      _activityDataInfo.activityType == static_cast<int>(ActivityType::QuenloLibrary)) {
    return;
  }
  EventSystem::Instance().Dispatch(LocalMessageType::LimitActivityStateChange,
                                   Ref<ActivityInfo>(this));
  RedManager::Instance().Refresh(kActivityCenterRed);
}

// With ShowLv 5 and UnLockLv 10, and no task or experience asked for, level 4 gives Lock, level 7
// Show and level 10 Unlock. Where a task is set, it alone decides beyond the level and the
// experience is not looked at. A player of sufficient level who lacks the task or experience gets
// Show or Lock by ShowLv.
UnlockConst::Status ActivityInfo::ObjState() const {
  using enum UnlockConst::Status;
  const auto& row = _activityDataInfo.activityData;
  if (_activityState == ActivityState::Close || !row) return Lock;
  try {
    const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
    if (!self) return Lock;
    if (self->Level >= row->UnLockLv) {
      if (row->UnLockTask >= 1) {
        if (Injected<IMainTaskModule>()->GetTaskStatus(row->UnLockTask) ==
            MainTaskStatus::Completed) {
          return Unlock;
        }
      } else if (row->UnLockExp < 1 || self->GetSumExp() >= row->UnLockExp) {
        return Unlock;
      }
    }
    return self->Level < row->ShowLv ? Lock : Show;
  } catch (const std::exception&) {
    return Lock;
  }
}

// The order of the tests decides, with the two delays before all else. Without delays and with
// start 200, end 300 and show 400, the activity is Close at 100, Starting from 200, Showing from
// 300 and Close again from 400, each step but the last arming a timer for the next. The argument
// comes back only from the Starting branch; the others return false.
bool ActivityInfo::SetActivityTime(bool isNeedManualRefresh) {
  const ActivityDataInfo& data = _activityDataInfo;
  if (LiesAhead(data.delayingTime)) {
    Arm(data.delayingTime, &ActivityInfo::OnDelayPassed);
    SetActivityState(ActivityState::Delaying);
  } else if (LiesAhead(data.delayShowTime)) {
    Arm(data.delayShowTime, &ActivityInfo::OnDelayPassed);
    SetActivityState(ActivityState::DelayShow);
  } else if (!LiesAhead(data.showTime)) {
    if (LiesAhead(data.startTime)) Arm(data.startTime, &ActivityInfo::Redecide);
    SetActivityState(ActivityState::Close);
  } else if (!LiesAhead(data.endTime)) {
    Arm(data.showTime, &ActivityInfo::Redecide);
    SetActivityState(ActivityState::Showing);
  } else if (LiesAhead(data.startTime)) {
    Arm(data.startTime, &ActivityInfo::OnStart);
    SetActivityState(ActivityState::Close);
  } else {
    Arm(data.endTime, &ActivityInfo::OnEnd);
    SetActivityState(ActivityState::Starting);
    return isNeedManualRefresh;
  }
  return false;
}

// Keeps the moment and the step beside the timer, since FollowServerClock needs both to tell
// whether the boundary has been passed.
void ActivityInfo::Arm(DateTime at, Step callback) {
  _armedAt = at;
  _armedStep = callback;
  OpenTimer(static_cast<float>(SecondsUntil(at)), callback);
}

void ActivityInfo::OpenTimer(float seconds, Step callback) {
  // An activity has one timer at most, so the earlier one is closed before its id is overwritten.
  Timer::CloseOneTimer(_activityDataInfo.timerID);
  _activityDataInfo.timerID = Timer::OpenOneTimerWithSecond(seconds, {this, [this, callback] {
                                                                        // Cleared before the step runs, because the step may
                                                                        // arm the next boundary, and clearing afterwards
                                                                        // would wipe that out.
                                                                        _armedStep = nullptr;
                                                                        (this->*callback)();
                                                                      }});
}

// A timer counts the device's seconds from the reading it was armed by, so a moved clock would
// leave the phase and its next boundary as they were until the next list, or for the days moved.
// The step runs from the timers, as every phase change does, at the next frame.
void ActivityInfo::FollowServerClock() {
  constexpr float kNextFrame = 0.001F;
  // With the end armed for 12:00, a clock moved to 12:30 still runs OnEnd with its requests, while
  // one moved back to 10:00 only decides the phase again and arms the timer anew.
  const bool due = _armedStep && !LiesAhead(_armedAt);
  OpenTimer(kNextFrame, due ? _armedStep : &ActivityInfo::Redecide);
}

void ActivityInfo::Dispose() {
  // Closing the timer is not enough: the failure callback of a posted request can still call
  // Redecide, and the flag keeps that from arming a new timer.
  _disposed = true;
  Timer::CloseOneTimer(_activityDataInfo.timerID);
}

void ActivityInfo::Redecide() {
  if (!_disposed) SetActivityTime(false);
}

// The server rebuilds the activity in its reply; should the reply fail, the activity decides its
// phase itself rather than stay in a window that has passed.
void ActivityInfo::OnDelayPassed() {
  protos::delActivityTasks_C deletion;
  deletion.type = _activityDataInfo.activityType;
  deletion.batch = _activityDataInfo.patType;
  NetManager::Post(deletion);
  PostGetAllActivity({this, [this] { Redecide(); }});
}

void ActivityInfo::OnStart() {
  const std::string key =
      std::to_string(_activityDataInfo.activityType) + std::to_string(_activityDataInfo.patType);
  const auto now = static_cast<float>(Clock::RealTime());
  const float* last = RefreshActivityPostDict.Find(key);
  // A start of the same activity within two seconds of the last sends no second refresh, but the
  // phase and the events below still follow.
  if (!last || now - *last > kStartThrottleSeconds) {
    RefreshActivityPostDict[key] = now;
    LimitTimeActivityManager::RefreshActivity(*this);
  }
  // The phase is decided before the events go out, so their listeners read the new one.
  SetActivityTime(false);
  if (_activityDataInfo.activityType == static_cast<int>(ActivityType::Duplicate)) {
    EventSystem::Instance().Dispatch(LocalMessageType::RefreshAllDuplicateInfo);
  }
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshActivityStart);
}

void ActivityInfo::OnEnd() {
  const int type = _activityDataInfo.activityType;
  auto& events = EventSystem::Instance();
  if (type == static_cast<int>(ActivityType::THREE_GIFT) ||
      type == static_cast<int>(ActivityType::SIX_GIFT)) {
    events.Dispatch(LocalMessageType::DeleteGongGeIconEvent, type);
    RedManager::Instance().Refresh("Main.Hud_main.OperatingCenter");
    RedManager::Instance().Refresh("Main.OperatingGift.Center");
  }
  if (const ActivityKind* kind = ActivityKinds::Find(type); kind && kind->endEvent) {
    // Sent while the old phase still stands; the removal event below follows only after the phase
    // has been decided again.
    events.Dispatch(*kind->endEvent, type);
  }
  SetActivityTime(false);
  if (const auto removal = RemovalEvent(type)) events.Dispatch(*removal, type);
  PostEndRequests();
}

void ActivityInfo::PostEndRequests() {
  const int type = _activityDataInfo.activityType;
  const int batch = _activityDataInfo.patType;
  const int64_t now = TimeUtil::GetServerSeconds();
  if (int64_t& last = LastTaskDeletion(type, batch); now - last > kEndThrottleMs) {
    last = now;
    protos::delActivityTasks_C deletion;
    deletion.type = type;
    deletion.batch = batch;
    NetManager::Post(deletion);
    UIUtil::SetActivityInfo_lastPostTime(protos::delActivityTasks_C::kId);
  }
  // For these the list is asked for only in the reply to the end request, so that the server has
  // handled the end before it is read. The callback captures nothing and so does not need this
  // activity to exist by then.
  if (IsLevelDuplicate()) {
    protos::UserActivityEnd_C end;
    end.activityType = static_cast<int>(ActivityType::Duplicate);
    end.batch = batch;
    end.instanceId = _activityDataInfo.instanceId;
    NetManager::Post(end, {kNoOwner, [](const Ref<protos::UserActivityEnd_S>&) {
                             if (Injected<IInstanceDataModule>()->ExistMajorCity()) {
                               NetManager::Post(protos::getAllReward_C());
                             }
                             PostGetAllActivity();
                           }});
    return;
  }
  const int kGetAll = protos::GetAllActivity_C::kId;
  // The time of the last list request is shared by all activities, so several that end together do
  // not each ask for the same list.
  if (now - UIUtil::GetActivityInfo_lastPostTime(kGetAll) > kEndThrottleMs) {
    UIUtil::SetActivityInfo_lastPostTime(kGetAll);
    PostGetAllActivity();
  }
}

bool ActivityInfo::IsLevelDuplicate() const {
  const auto& row = _activityDataInfo.activityData;
  return _activityDataInfo.activityType == static_cast<int>(ActivityType::Duplicate) && row &&
         row->LvDupUnlockSeq != 0;
}

int ActivityInfo::GetIconId() const { return _activityDataInfo.patType; }

int ActivityInfo::GetSkinId() const {
  // A skin of 0 or below counts as 1. The result is the id of the first matching row, or 0 when
  // there is none.
  const int skin = std::max(_activityDataInfo.showSkinId, 1);
  for (const auto& row : LimitTimeActivity_ChangeBg::All()) {
    if (row->ActivityType == _activityDataInfo.activityType && row->BgId == skin) return row->Id;
  }
  return 0;
}

// Collects all rows of the skin, where GetSkinId stops at the first. The list is empty when none
// match.
std::vector<Ref<LimitTimeActivity_ChangeBg>> ActivityInfoEx::GetBgList(const ActivityInfo& info) {
  const ActivityDataInfo data = info.ActivityData();
  const int skin = data.showSkinId == 0 ? 1 : data.showSkinId;
  std::vector<Ref<LimitTimeActivity_ChangeBg>> rows;
  for (const auto& row : LimitTimeActivity_ChangeBg::All()) {
    if (row->ActivityType == data.activityType && row->BgId == skin) rows.push_back(row);
  }
  return rows;
}

}  // namespace thornvale
