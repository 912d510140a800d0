// The registry's composite answers: the lists of the activity center, the current duplicate, the
// names of activities, the marks of score refreshes and the delayed duplicate's popup.
#include <algorithm>

#include "activities/activity_kinds.h"
#include "activities/limit_time_activity_data_module.h"
#include "activities/limit_time_activity_mag.h"
#include "activities/ranking/ranking_center_module.h"
#include "config/common_cfg.h"
#include "core/storage_service.h"
#include "core/time_util.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "protos/activity_records.h"
#include "tables/ElvesSanctuary.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tasks/main_task_module.h"

namespace thornvale {
namespace {

constexpr int kDuplicateInstanceType = 3;
constexpr char kArrivalPointerSeconds[] = "EnterFarmSceneActivityArrow";

int SecondsUntil(DateTime at) { return TimeUtil::GetSecondRealy(at); }

// The first row of the type and, for an instance of 1 or more, of that instance.
Ref<LimitTimeActivity_LimitTime> RowOf(int type, int instanceId) {
  for (const auto& row : LimitTimeActivity_LimitTime::All()) {
    if (row->tpye == type && (instanceId < 1 || row->instanceId == instanceId)) return row;
  }
  return nullptr;
}

// Any phase but Close passes, so an activity that is only Showing, or whose phase is still None,
// is visible as long as it is not Lock.
bool IsVisible(const ActivityInfo& activity) {
  return activity.ObjState() != UnlockConst::Status::Lock &&
         activity.RealState() != ActivityState::Close;
}

// Both tests use whole seconds left: a start 0 seconds away has come and an end 1 second away is
// still ahead, while an end 0 seconds away is over. The lock plays no part here.
bool HasStartedNotEnded(const ActivityInfo& activity) {
  const ActivityDataInfo data = activity.ActivityData();
  return SecondsUntil(data.startTime) < 1 && SecondsUntil(data.endTime) >= 1;
}

bool IsRunningDuplicate(const ActivityInfo& activity, ActivityState phase) {
  return activity.activityDataInfo->activityType == static_cast<int>(ActivityType::Duplicate) &&
         activity.ObjState() != UnlockConst::Status::Lock && activity.RealState() == phase;
}

// A running duplicate whose last stage's task is still open.
bool HasUnfinishedLastStage(const ActivityInfo& activity) {
  // Follows the instance to its last stage: a ChildInstance of "101|102|103" gives 103, and that
  // row's FinishTask is the one checked. A missing row, a non-zero SpecialInstance or a last piece
  // that is no number gives false.
  const int instanceId = activity.activityDataInfo->instanceId;
  const auto row = LimitTimeActivity_LimitTime::Get(instanceId);
  const auto island = Instance_Data::Get(instanceId);
  if (!row || row->SpecialInstance != 0 || !island) return false;
  // An island of one map, such as the scraps islands, has no later stage.
  const auto children = Split(island->ChildInstance, '|');
  const std::optional<int> lastId = children.empty() ? std::nullopt : TryParseInt(children.back());
  const auto last = lastId ? Instance_Data::Get(*lastId) : nullptr;
  if (!last) return false;
  return !Injected<IMainTaskModule>()->IsCompleteTask(std::to_string(last->FinishTask));
}

}  // namespace

// Builds both activity lists. An activity is taken when it is visible or when its time is running,
// even if locked; unless onlyRunning is set, those that start soonest are added too. The result
// holds the registry's own objects, not copies.
std::vector<Ref<ActivityInfo>> LimitTimeActivityDataModule::Listed(bool onlyRunning) const {
  std::vector<Ref<ActivityInfo>> sorted = Activities();
  // The lesser key is sorted first: the next sort is stable, so activities with the same start
  // keep this order by state, while the start decides the rest.
  std::ranges::stable_sort(sorted, {}, [](const Ref<ActivityInfo>& activity) {
    return static_cast<int>(activity->GetActivityState());
  });
  std::ranges::stable_sort(sorted, {}, [](const Ref<ActivityInfo>& activity) {
    return activity->ActivityData().startTime.Ticks();
  });
  std::vector<Ref<ActivityInfo>> listed;
  int firstStart = 0;
  for (const Ref<ActivityInfo>& activity : sorted) {
    // One that the center hides is not what comes first either.
    const auto& record = *activity->activityDataInfo;
    const auto row = RowOf(record.activityType, record.instanceId);
    if (!row || row->activitycenter_hide == 1) continue;
    bool taken = IsVisible(*activity) || HasStartedNotEnded(*activity);
    if (!taken && !onlyRunning) {
      const int start = SecondsUntil(activity->ActivityData().startTime);
      // The list is in order of start, so the first one to get here sets firstStart and others
      // join only on the same second. With starts 300, 300 and 900 seconds away, the first two are
      // taken and the third is not.
      if (start >= 1 && (firstStart == 0 || start == firstStart)) {
        firstStart = start;
        taken = true;
      }
    }
    if (!taken) continue;
    // Written into the shared object although the method is const, so callers find the row matched
    // here by type and instance.
    activity->localActivityData = row;
    listed.push_back(activity);
  }
  return listed;
}

std::vector<Ref<ActivityInfo>> LimitTimeActivityDataModule::GetActivityInfoList() const {
  return Listed(false);
}

std::vector<Ref<ActivityInfo>> LimitTimeActivityDataModule::GetOpenActivityInfoList() const {
  return Listed(true);
}

int LimitTimeActivityDataModule::GetOpenInstanceSid(int instanceId) const {
  for (const auto& activity : GetOpenActivityInfoList()) {
    if (activity->activityDataInfo->instanceId == instanceId) return activity->GetIconId();
  }
  return 0;
}

bool LimitTimeActivityDataModule::isOpenActivitysid(int sid) const {
  const auto running = GetOpenActivityInfoList();
  return sid == 0 || std::ranges::any_of(running, [&](const Ref<ActivityInfo>& activity) {
           return activity->GetIconId() == sid;
         });
}

std::vector<Ref<ActivityInfo>> LimitTimeActivityDataModule::GetActivityInfoForTheme() const {
  std::vector<Ref<ActivityInfo>> themed;
  for (const auto& activity : Activities()) {
    if (activity->activityDataInfo->tbGroupId >= 1) themed.push_back(activity);
  }
  return themed;
}

Ref<ActivityInfo> LimitTimeActivityDataModule::GetActivityInfoForThemeByGroundId(
    int groupId) const {
  for (const auto& activity : Activities()) {
    if (activity->activityDataInfo->tbGroupId == groupId) return activity;
  }
  return nullptr;
}

// Picks the current duplicate by falling preference: one in Starting with its last stage open,
// then one in Starting, then one in Showing, then the first duplicate record whatever its phase.
// With 11 finished and 12 unfinished, both Starting, the answer is 12; once both are finished, it
// is whichever the registry holds first.
int LimitTimeActivityDataModule::GetInstanceId() const {
  const auto activities = Activities();
  const auto first = [&](auto&& test) -> int {
    for (const auto& activity : activities) {
      if (test(*activity)) return activity->activityDataInfo->instanceId;
    }
    return 0;
  };
  if (const int id = first([](const ActivityInfo& activity) {
        return IsRunningDuplicate(activity, ActivityState::Starting) &&
               HasUnfinishedLastStage(activity);
      })) {
    return id;
  }
  for (const ActivityState phase : {ActivityState::Starting, ActivityState::Showing}) {
    if (const int id = first(
            [&](const ActivityInfo& activity) { return IsRunningDuplicate(activity, phase); })) {
      return id;
    }
  }
  for (const auto& record : _activityDataList) {
    if (record->activityType == kDuplicate) return record->instanceId;
  }
  return 0;
}

int LimitTimeActivityDataModule::GetServerActivityID(int instanceId) const {
  const auto island = Instance_Data::Get(instanceId);
  if (!island || island->InstanceType != kDuplicateInstanceType) return 0;
  const auto activity = GetActivityInfo(ActivityType::Duplicate, instanceId);
  return activity ? activity->GetIconId() : 0;
}

// The type needs a record from the server, or the key is empty. Cases that return settle the name
// themselves; those that break go on to the name of the activity's row at the end.
std::string LimitTimeActivityDataModule::GetActivityNameKey(int activityType) const {
  const auto record = std::ranges::find_if(_activityDataList, [&](const auto& candidate) {
    return candidate->activityType == activityType;
  });
  if (record == _activityDataList.end()) return {};
  switch (static_cast<ActivityType>(activityType)) {
    case ActivityType::Duplicate: {
      // Uses GetInstanceId and not the record found above, so with several duplicates the title is
      // that of the current one.
      const auto island = Instance_Data::Get(GetInstanceId());
      return island ? TableExtension::Title(*island) : std::string();
    }
    case ActivityType::ElfTemple:
    case ActivityType::ElfGift: {
      const auto row = ElvesSanctuary_Config::Get((*record)->giftGroupId);
      return row ? row->name : std::string();
    }
    case ActivityType::Scraps:
      for (const auto& row : LimitTimeActivity_ChangeBg::All()) {
        if (row->ActivityType == activityType && row->BgId == (*record)->show) return row->tileDesc;
      }
      return {};
    case ActivityType::IslandMaster:
    case ActivityType::ElfGuardian:
      // These two have an empty name unless the ranking center counts the type as today's; then
      // they use the row's name.
      if (!Injected<IRankingCenterModule>()->IsTodayActivityType(
              static_cast<ActivityType>(activityType))) {
        return {};
      }
      break;
    default:
      if (const ActivityKind* kind = ActivityKinds::Find(activityType); kind && kind->nameKey)
        return kind->nameKey(**record);
      break;
  }
  const auto row = LimitTimeActivity_LimitTime::Get(activityType);
  return row ? row->name : std::string();
}

int LimitTimeActivityDataModule::CannotUnlockLevel(ActivityType type) const {
  const auto row = RowOf(static_cast<int>(type), 0);
  // A level is returned only while the player is below it: with UnLockLv 20, level 15 gives 20 and
  // level 20 gives -1. A type without a row gives -1 as well.
  return row && SelfLevel() < row->UnLockLv ? row->UnLockLv : -1;
}

Ref<LimitTimeActivity_LimitTime> LimitTimeActivityDataModule::GetLocalActivitydata(
    const Ref<protos::ActivityReward>& reward) const {
  return reward ? RowOf(reward->activity_type, reward->duplicateId) : nullptr;
}

void LimitTimeActivityDataModule::RefreshScoreCdTime(ActivityType type, int instanceId) {
  const int64_t now = DateTime::Now().Ticks();
  if (type == ActivityType::Duplicate) {
    _cacheLastRefreshScoreTime[kDuplicate] = now;
  } else {
    _duplicateCacheLastRefreshScoreTime[instanceId] = now;
  }
}

bool LimitTimeActivityDataModule::GetCdTimeIsOut(int activityType) const {
  const auto mark = _cacheLastRefreshScoreTime.find(activityType);
  // A type without a mark counts as waited out. Otherwise, with a setting of 30, a mark 29.5
  // seconds old still blocks and one of 30 seconds does not.
  if (mark == _cacheLastRefreshScoreTime.end()) return true;
  const double seconds = (DateTime::Now() - DateTime(mark->second)).TotalSeconds();
  return seconds >= CommonCfg::Instance().GetInt(kArrivalPointerSeconds);
}

// Picks the first activity in registry order that passes all the tests below and reports it
// through activityType, which is Unknow when the result is false.
bool LimitTimeActivityDataModule::EnterMajorScene(ActivityType& activityType) {
  activityType = ActivityType::Unknow;
  // Asked once, since it does not depend on the activity: while QuenloLibrary is closed, none
  // passes.
  const bool scuraOpen =
      Injected<ILimitTimeActivityMag>()->LimitTimeActivityIsOpen(ActivityType::QuenloLibrary, 0);
  for (const auto& activity : Activities()) {
    const auto row = activity->ActivityData().activityData;
    const int type = activity->activityDataInfo->activityType;
    if (activity->ObjState() == UnlockConst::Status::Lock ||
        activity->RealState() != ActivityState::Starting || !row || row->enterGameTrigger < 1 ||
        !scuraOpen || row->activitycenter_hide >= 1 || !GetCdTimeIsOut(type)) {
      continue;
    }
    activityType = static_cast<ActivityType>(type);
    break;
  }
  // Stored on failure too, so an earlier pick does not outlive a call that finds nothing.
  _selectActivityType = activityType;
  return activityType != ActivityType::Unknow;
}

bool LimitTimeActivityDataModule::IsPopup(const Ref<EnterGame_Popup>& row) {
  const auto popups = Injected<IEnterGamePopupImpl>();
  for (const auto& record : _activityDataList) {
    if (record->activityType != kDuplicate || record->delayShowTime <= 0) continue;
    // Kept for GetPopupParam, which gets no record of its own and so relies on this call having
    // come before. HasTimes is asked with the record's icon, so the answer can differ from batch
    // to batch.
    _activityData = record;
    if (popups->HasTimes(row, std::to_string(record->icon))) return true;
  }
  return false;
}

Payload LimitTimeActivityDataModule::GetPopupParam(const Ref<EnterGame_Popup>&) {
  TimeLimitDuplicateDelayViewData data;
  data.instanceData = _activityData ? Instance_Data::Get(_activityData->instanceId) : nullptr;
  if (data.instanceData) {
    for (const auto& activity : GetActivityInfoList()) {
      if (activity->activityDataInfo->instanceId == data.instanceData->MainInstance) {
        data.activityInfo = activity;
        break;
      }
    }
  }
  return data;
}

int ILimitTimeActivityImp::GetFishingActivityUnlockLevel() const {
  // A missing row reads as level 999 rather than 0, so the activity does not look unlocked from
  // the start.
  const auto row = GetLimitTimeActivityTableData(ActivityType::FiShingReward, 0);
  return row ? row->UnLockLv : 999;
}

}  // namespace thornvale
