/*
 * Keeps the client's registry of server-announced activities and tells entrances and callbacks
 * when one changes. Records arrive with the login or with a GetAllActivity reply; both go through
 * TakeIn, which rebuilds all entries, sends the running duplicates on to their module and
 * refreshes the red dots. Entrances are bound in _activityObj, apart from the entries, so they
 * stay bound across a rebuild. Lookups go through GetCurActivityInfo, which finds a duplicate by
 * instance id and other kinds by type. State, level and task events then push the current state to
 * the bound entrances.
 */
#include "activities/limit_time_activity_data_module.h"

#include <algorithm>

#include "activities/activity_btn_state.h"
#include "activities/activity_kinds.h"
#include "activities/limit_time_activity_mag.h"
#include "buildings/red/red_manager.h"
#include "core/event_system.h"
#include "core/storage_service.h"
#include "hud/notice/notice_scroll_data_module.h"
#include "instances/instance_data_module.h"
#include "net/net_response_package.h"
#include "protos/activity.h"
#include "protos/activity_records.h"
#include "protos/instance.h"
#include "protos/login.h"
#include "tables/LimitTimeActivity.h"
#include "util/time_ex.h"

namespace thornvale {

void LimitTimeActivityDataModule::subscribeEvents(EventSystem&) {
  using enum LocalMessageType;
  // Replies are dispatched under the id of their request, so the handler binds the _C id but reads
  // a _S message.
  BindEvent(protos::GetAllActivity_C::kId, {this, &LimitTimeActivityDataModule::OnGetAllActivity});
  BindEvent(LoginSuccessful, {this, &LimitTimeActivityDataModule::OnLogin});
  // The table rows carry an unlock level and task, so a level-up or a finished task can change
  // what an entrance shows without any change in the activity itself.
  BindEvent(EVENT_ACCOUNT_LEVEL_UP, {this, &LimitTimeActivityDataModule::RefreshAll});
  BindEvent(CompletedTask, {this, &LimitTimeActivityDataModule::RefreshAll});
  BindEvent(LimitActivityStateChange, {this, &LimitTimeActivityDataModule::OnStateChange});
  BindEvent(ServerClockMoved, {this, &LimitTimeActivityDataModule::FollowServerClock});
}

void LimitTimeActivityDataModule::FollowServerClock(const EventObject&) {
  for (const auto& activity : Activities()) activity->FollowServerClock();
}

void LimitTimeActivityDataModule::OnGetAllActivity(const EventObject& event) {
  const auto reply = event.Data<NetResponsePackage>().GetData<protos::GetAllActivity_S>();
  // A failed or empty reply leaves the present entries in place. The broadcast below goes out in
  // either case, so listeners must not take it as proof of new data.
  if (reply && !reply->ActivityInfos.empty()) TakeIn(reply->ActivityInfos);
  Broadcast(LocalMessageType::GetAllActivity_C_Refresh);
}

void LimitTimeActivityDataModule::OnLogin(const EventObject& event) {
  const auto login = event.Data<Ref<protos::LoginResponseData>>();
  // The first row with a nonzero LvDupUnlockSeq supplies the duplicate level. With no such row
  // levelForDuplicate keeps its earlier value, 999 from the start.
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->LvDupUnlockSeq == 0) continue;
    levelForDuplicate = row->UnLockLv;
    break;
  }
  // Set before the early return, so it becomes true even when the login brings no activities.
  IsGetActivityData = true;
  if (!login || login->ActivityData.empty()) return;
  TakeIn(login->ActivityData);
  // Comes after TakeIn because listeners, such as the lottery ticket module, look their activity
  // up in the registry as soon as they hear it.
  Broadcast(LocalMessageType::ActivityDataGetEnd, login);
}

void LimitTimeActivityDataModule::TakeIn(const std::vector<Ref<protos::ActivityInfo>>& list) {
  // The rebuild has to come first: the notice module is handed the entries that it creates.
  updateActivityInfos(list);
  Injected<INoticeScrollDataModule>()->ActivityInfosNotice(Activities());
}

void LimitTimeActivityDataModule::updateActivityInfos(
    const std::vector<Ref<protos::ActivityInfo>>& list) {
  _activityDataList = list;
  // Callers may still hold references from earlier lookups, so dropping the map's own references
  // would not be enough to end the old entries.
  for (const auto& [batch, activity] : _activityInfos) activity->Dispose();
  _activityInfos.clear();
  for (const Ref<protos::ActivityInfo>& record : list) {
    // The show time is raised to at least the end time: with an end of 5000, a show time of 1000
    // becomes 5000 and one of 9000 stays. The record is shared, so the change also appears in
    // _activityDataList and in the login data that OnLogin broadcasts afterwards.
    if (record->showTime < record->endTime) record->showTime = record->endTime;
    const auto activity = MakeRef<ActivityInfo>(GetDefineDataInfo(record));
    // Entries are keyed by the record's icon, the batch number. When two records carry the same
    // icon, the later one replaces the earlier.
    _activityInfos.erase(record->icon);
    _activityInfos[record->icon] = activity;
  }
  // A second pass, run when the map is complete, so that lookups made from here on find all the
  // new entries.
  for (const auto& activity : Activities()) activity->SetActivityTime(true);
  // Reads the lock and running state of the new entries, so it must follow the rebuild.
  DispatchDuplicates();
  RedManager::Instance().Refresh("Main.Farm.ActivityCenter");
  for (const auto& [type, kind] : ActivityKinds::All()) {
    // Kinds without a red path have no dot of their own to refresh.
    if (kind.redPath) RedManager::Instance().Refresh(kind.redPath);
  }
  _cacheLastRefreshScoreTime =
      StorageService->UserLoad<std::map<int, int64_t>>(LastRefreshScoreTimeKey, {});
}

// The duplicate module learns which duplicates run as if the server had answered it.
void LimitTimeActivityDataModule::DispatchDuplicates() {
  protos::GetAllDuplicateInfo_S running;
  for (const auto& record : _activityDataList) {
    if (record->activityType != kDuplicate) continue;
    const Ref<ActivityInfo> activity = _activityInfos.GetOr(record->icon);
    // A duplicate is reported only if its entry exists, is not locked and is not closed. The
    // record alone cannot tell, since both states belong to the entry found under its icon.
    if (!activity || activity->ObjState() == UnlockConst::Status::Lock ||
        activity->RealState() == ActivityState::Close) {
      continue;
    }
    const auto item = running.duplicateInfoMap.emplace_back(MakeRef<protos::DuplicateInfoItem>());
    item->duplicateID = record->instanceId;
    item->duplicateState = 1;
  }
  // Dispatched even when no duplicate qualified, so the receiver also gets the empty list.
  EventSystem::Instance().Dispatch(protos::GetAllDuplicateInfo_C::kId,
                                   NetResponsePackage::Of(running));
}

ActivityDataInfo LimitTimeActivityDataModule::GetDefineDataInfo(
    const Ref<protos::ActivityInfo>& record) const {
  ActivityDataInfo data;
  data.activityType = record->activityType;
  // patType holds the batch number, the same value that keys the entry in _activityInfos.
  data.patType = record->icon;
  // The record gives its times as Java milliseconds; from here on the entry works with date-time
  // values.
  data.startTime = CreateDateTimeFromJavaMillis(record->startTime);
  data.endTime = CreateDateTimeFromJavaMillis(record->endTime);
  data.showTime = CreateDateTimeFromJavaMillis(record->showTime);
  data.delayShowTime = CreateDateTimeFromJavaMillis(record->delayShowTime);
  data.delayingTime = CreateDateTimeFromJavaMillis(record->delayEndTime);
  data.themeId = record->themeId;
  // The table row can be missing, so users of activityData test it for null, as Push does before
  // it reads the unlock level.
  data.activityData = GetLocalData(record->activityType, record->instanceId);
  data.IsHaveRanking = record->isHaveRanking;
  data.instanceId = record->instanceId;
  data.termIds = record->termIds;
  data.scoreID = record->scoreID;
  data.giftGroupId = record->giftGroupId;
  // Keeps the whole record reachable for fields that are not copied here; the lotteries read
  // extDrop through it.
  data.severinfo = record;
  data.showSkinId = record->show;
  return data;
}

// Returns a separate list of references, so a loop over it stays valid even if a callback run
// inside the loop rebuilds the registry.
std::vector<Ref<ActivityInfo>> LimitTimeActivityDataModule::Activities() const {
  std::vector<Ref<ActivityInfo>> activities;
  for (const auto& [batch, activity] : _activityInfos) activities.push_back(activity);
  return activities;
}

void LimitTimeActivityDataModule::Dispose(bool) {
  for (const auto& [batch, activity] : _activityInfos) activity->Dispose();
  _activityInfos.clear();
  // The refresh times must be saved before the clear below, or an empty map would be stored.
  StorageService->UserSave(LastRefreshScoreTimeKey, _cacheLastRefreshScoreTime);
  _cacheLastRefreshScoreTime.clear();
}

bool LimitTimeActivityDataModule::GetCurActivityInfo(int type, Ref<ActivityInfo>& info,
                                                     int instanceId) const {
  for (const auto& [batch, activity] : _activityInfos) {
    const auto& record = *activity->activityDataInfo;
    // For type 2 the instance id decides; for other types instanceId is ignored and the first
    // entry of that type wins. So (2, 30) looks for instance 30, while (5, 30) looks for type 5.
    if (type == kDuplicate ? record.instanceId == instanceId : record.activityType == type) {
      info = activity;
      return true;
    }
  }
  // Cleared on a miss, so callers that ignore the result, such as GetActivityInfo, still get null
  // and not a leftover.
  info = nullptr;
  return false;
}

Ref<LimitTimeActivity_LimitTime> LimitTimeActivityDataModule::GetLimitTimeActivityTableData(
    ActivityType type, int instanceId) const {
  // An instance id narrows the row only for a duplicate and only when positive; in the other cases
  // 0 is passed.
  const bool byInstance = type == ActivityType::Duplicate && instanceId > 0;
  return GetLocalData(static_cast<int>(type), byInstance ? instanceId : 0);
}

ActivityState LimitTimeActivityDataModule::GetActivityState(ActivityType type,
                                                            int instanceId) const {
  Ref<ActivityInfo> activity;
  if (!GetCurActivityInfo(static_cast<int>(type), activity, instanceId)) {
    // An activity that is not in the registry counts as closed, so callers need no separate test
    // for existence.
    return ActivityState::Close;
  }
  return activity->GetActivityState();
}

Ref<ActivityInfo> LimitTimeActivityDataModule::GetActivityInfo(ActivityType type,
                                                               int instanceId) const {
  if (type == ActivityType::Duplicate && instanceId != 0) {
    // A duplicate's nonzero id is first mapped to its main instance id, and the entry is looked up
    // under that.
    instanceId = Injected<IInstanceDataModule>()->GetMainInstanceId(instanceId);
  }
  Ref<ActivityInfo> activity;
  GetCurActivityInfo(static_cast<int>(type), activity, instanceId);
  return activity;
}

int LimitTimeActivityDataModule::ActivityTimeID(ActivityType type, int instanceId) const {
  Ref<ActivityInfo> activity;
  // -1 marks a missing activity, the same value that an unbound entrance gets as its activity
  // type.
  if (!GetCurActivityInfo(static_cast<int>(type), activity, instanceId)) return -1;
  return activity->ActivityData().timerID;
}

int LimitTimeActivityDataModule::GetActivityEndTime(ActivityType type, int instanceId) const {
  const Ref<ActivityInfo> activity = GetActivityInfo(type, instanceId);
  if (!activity) return 0;
  // Negative values are cut to 0, so -5 comes back as 0. A missing activity gives 0 too; the
  // result does not tell the two apart.
  return std::max(TimeUtil::GetSecond(activity->ActivityData().endTime), 0);
}

bool LimitTimeActivityDataModule::IsUnlock(ActivityType type) const {
  // The manager behind this interface asks this registry back for the activity and its state, then
  // adds the player's level and task.
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(type, 0);
}

bool LimitTimeActivityDataModule::LimitTimeActivityIsOpen(ActivityType type, bool) const {
  return Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(type, 0);
}

// Entrances and callbacks.

void LimitTimeActivityDataModule::RegistActivity(ActivityType type, StateCallback callback,
                                                 int instanceId) {
  RegistActivityObj(static_cast<int>(type), {}, callback, instanceId);
}

void LimitTimeActivityDataModule::RegistActivity(ActivityType type, Handle<Node> object,
                                                 StateCallback callback, int instanceId) {
  RegistActivityObj(static_cast<int>(type), {object}, callback, instanceId);
}

void LimitTimeActivityDataModule::RegistActivity(ActivityType type, const Objects& objects,
                                                 StateCallback callback, int instanceId) {
  RegistActivityObj(static_cast<int>(type), objects, callback, instanceId);
}

void LimitTimeActivityDataModule::RegistActivityObj(int type, const Objects& objects,
                                                    const StateCallback& callback, int instanceId) {
  // The key is the instance id for a duplicate and the type for the rest: (2, 30) gives 30, (5,
  // 30) gives 5. Unregistering has to use the same type and instance id to reach the same list.
  const int key = KeyOf(type, instanceId);
  if (const auto known = _activityObj.find(key); known == _activityObj.end()) {
    _activityRegistType.push_back(key);
    if (!objects.empty()) _activityObj[key] = objects;
  } else {
    // Later registrations add to the list without looking for repeats, so an entrance registered
    // twice is listed twice.
    known->second.insert(known->second.end(), objects.begin(), objects.end());
  }
  if (callback) {
    for (const auto& [batch, activity] : _activityInfos) {
      const auto& record = *activity->activityDataInfo;
      const int own = type == kDuplicate ? record.instanceId : record.activityType;
      // The callback is held by the matching entries themselves, and the Contains test keeps it
      // from being called twice for one change.
      if (own == key && !activity->action.Contains(callback)) activity->action.Add(callback);
    }
  }
  Ref<ActivityInfo> activity;
  const auto listed = _activityObj.find(key);
  // One branch is a temporary, so the conditional yields a copy of the list, and the reference
  // keeps that copy alive to the end of the method.
  const Objects& bound = listed == _activityObj.end() ? Objects() : listed->second;
  if (GetCurActivityInfo(type, activity, instanceId)) {
    // A new registration gets the present state at once and need not wait for the next change. The
    // whole list of the key is pushed, earlier entrances included.
    Push(activity, bound);
    if (callback) callback(activity->GetActivityState());
    return;
  }
  for (const Handle<Node>& object : bound) {
    if (const auto state = ActivityBtnState::Of(object)) {
      // With no such activity the entrances show closed and locked, with level 0 and type -1. The
      // callback is not called in this case.
      state->SetState(ActivityState::Close, UnlockConst::Status::Lock, 0, -1);
    }
  }
}

void LimitTimeActivityDataModule::UnRegisterActivity(ActivityType type, StateCallback callback,
                                                     int instanceId) {
  UnRegisterActivity(type, Objects(), std::move(callback), instanceId);
}

void LimitTimeActivityDataModule::UnRegisterActivity(ActivityType type, Handle<Node> object,
                                                     StateCallback callback, int instanceId) {
  UnRegisterActivity(type, Objects{object}, std::move(callback), instanceId);
}

void LimitTimeActivityDataModule::UnRegisterActivity(ActivityType type, const Objects& objects,
                                                     StateCallback callback, int instanceId) {
  const int key = KeyOf(static_cast<int>(type), instanceId);
  if (const auto listed = _activityObj.find(key); listed != _activityObj.end()) {
    for (const Handle<Node>& object : objects) {
      // Removes one occurrence per object passed in; an entrance listed twice needs two removals.
      // The key itself remains, even with an empty list.
      if (const auto at = std::ranges::find(listed->second, object); at != listed->second.end()) {
        listed->second.erase(at);
      }
    }
  }
  if (!callback) return;
  for (const auto& [batch, activity] : _activityInfos) {
    const auto& record = *activity->activityDataInfo;
    const bool ofKey =
        record.activityType == kDuplicate ? record.instanceId == key : record.activityType == key;
    if (ofKey) activity->action.Remove(callback);
  }
}

void LimitTimeActivityDataModule::Push(const Ref<ActivityInfo>& activity,
                                       const Objects& objects) const {
  const auto row = activity->ActivityData().activityData;
  for (const Handle<Node>& object : objects) {
    // Nodes may have been destroyed since they were registered; their handles stay in the list and
    // are skipped here.
    if (!object) continue;
    if (const auto state = ActivityBtnState::Of(object)) {
      // Without a table row the unlock level is given as 0.
      state->SetState(activity->GetActivityState(), activity->ObjState(), row ? row->UnLockLv : 0,
                      activity->activityDataInfo->activityType);
    }
  }
}

void LimitTimeActivityDataModule::OnStateChange(const EventObject& event) {
  const auto activity = event.m_eventData.GetOr<Ref<ActivityInfo>>();
  if (!activity) return;
  RefreshActivityObj(activity->activityDataInfo->activityType,
                     activity->activityDataInfo->instanceId);
}

void LimitTimeActivityDataModule::RefreshActivityObj(int type, int instanceId) {
  Ref<ActivityInfo> activity;
  if (!GetCurActivityInfo(type, activity, instanceId)) return;
  const int key = KeyOf(type, instanceId);
  const auto listed = _activityObj.find(key);
  // Only the entrances depend on the instance module's answer; the callbacks below run for a known
  // activity even if no entrance is listed.
  if (listed != _activityObj.end() && Injected<IInstanceDataModule>()->OnActivityInstance(key)) {
    Push(activity, listed->second);
  }
  if (!activity->action.empty()) activity->action.Invoke(activity->GetActivityState());
}

void LimitTimeActivityDataModule::RefreshAll() {
  const auto instances = Injected<IInstanceDataModule>();
  for (const auto& activity : Activities()) {
    // A result of 1 or more for the start time skips the activity; 0 or less lets it through.
    if (TimeUtil::GetSecondRealy(activity->ActivityData().startTime) >= 1) continue;
    const auto& record = *activity->activityDataInfo;
    const auto listed = _activityObj.find(KeyOf(record.activityType, record.instanceId));
    // Here a missing entrance list or a refusal by the instance module skips the callbacks as
    // well, unlike in RefreshActivityObj.
    if (listed == _activityObj.end() || !instances->OnActivityInstance(record.instanceId)) continue;
    Push(activity, listed->second);
    if (!activity->action.empty()) activity->action.Invoke(activity->GetActivityState());
  }
}

}  // namespace thornvale
