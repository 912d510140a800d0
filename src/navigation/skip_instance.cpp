/*
 * Decides which duplicate a search should lead to and answers item searches that depend on the
 * current instance. GetSkipInstanceId chooses among the open duplicate activities and passes its
 * choice to checkSubInstance, which may move on to a child island. SkipInstanceItemABJump works
 * from inside an instance outwards: it tries the entry for that instance through
 * DuplicateSkipHandle and then falls back to SkipWithItemId, the general search of the same class.
 * The table scans only answer questions and move nothing.
 */
#include <map>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/scura/time_limit_activity_module.h"
#include "core/game.h"
#include "core/local_message_type.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "instances/instance_data_module.h"
#include "navigation/skip.h"
#include "player/item_const.h"
#include "player/item_data.h"
#include "tables/BuildingLock.h"
#include "tables/GroundLock.h"
#include "tables/Instance.h"
#include "tables/ShopMall.h"
#include "tasks/main_task_module.h"
#include "ui/common/tip.h"
#include "ui/ui_service.h"
#include "util/string_extension.h"
#include "world/regions/region_data_module.h"

namespace thornvale {
namespace {

// The one duplicate that is gone to as it stands, whatever its child islands.
constexpr int kWholeDuplicate = 201001;

bool IsFinished(const Instance_Data& row) {
  return Injected<IMainTaskModule>()->GetTaskStatus(row.FinishTask) == MainTaskStatus::Completed;
}

bool IsDuplicate(const ActivityInfo& activity) {
  return ActivityType{activity.ActivityData().activityType} == ActivityType::Duplicate;
}

bool InsideAnInstance() { return !Injected<IInstanceDataModule>()->ExistMajorCity(); }

void OpenInstanceEntry(int instanceId) { OpenView("InstanceEntryView", instanceId); }

// The skipId stands in for the item's own id when it is set: id 7 with skipId 9 is searched as 9,
// and with skipId 0 as 7.
int SearchedId(const ItemData& item) { return item.skipId != 0 ? item.skipId : item.id; }

// Whether the duplicate's region made DuplicateSkipHandle run the very search that follows it.
bool SearchedWith(int unlockRegionId, const Ref<ItemData>& item) {
  // DuplicateSkipHandle is given item->id while the closing search uses SearchedId, so the two are
  // the same search only when both ids agree.
  return SearchedId(*item) == item->id &&
         Injected<IRegionDataModule>()->IsDuplicateUnlockRegion(unlockRegionId);
}

}  // namespace

// Returns 0 when no duplicate is in one of the accepted states, so callers test for a positive id.
// Starting and Delaying rank above DelayShow, and within a rank the first in the activity list
// wins: a DelayShow entry followed by a Starting one gives the Starting one.
int SkipHelper::GetSkipInstanceId() {
  std::vector<int> running;
  std::vector<int> showing;
  for (const Ref<ActivityInfo>& activity :
       Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    if (!activity || !IsDuplicate(*activity)) continue;
    const int instanceId = activity->ActivityData().instanceId;
    // Returns before the activity's state is looked at, and without the step through
    // checkSubInstance.
    if (instanceId == kWholeDuplicate) return kWholeDuplicate;
    const ActivityState state = activity->GetActivityState();
    if (state == ActivityState::Starting || state == ActivityState::Delaying) {
      running.push_back(instanceId);
    } else if (state == ActivityState::DelayShow) {
      showing.push_back(instanceId);
    }
  }
  if (!running.empty()) return checkSubInstance(running.front());
  if (!showing.empty()) return checkSubInstance(showing.front());
  return 0;
}

// Stays on the given island until its finish task is completed, then takes the first unfinished
// child. With children "11|12|13" and only 11 finished the result is 12; with all three finished
// it is 13, the last one.
int SkipHelper::checkSubInstance(int instanceid) {
  const Ref<Instance_Data> row = Instance_Data::Get(instanceid);
  if (!row || !IsFinished(*row) || row->ChildInstance.empty()) return instanceid;
  int candidate = instanceid;
  for (const std::string& part : Split(row->ChildInstance, '|')) {
    const std::optional<int> child = TryParseInt(part);
    const Ref<Instance_Data> childRow = child ? Instance_Data::Get(*child) : nullptr;
    // A part that is no number or has no row leaves the candidate alone, so a list without one
    // usable child gives back the parent's id.
    if (!childRow) continue;
    candidate = *child;
    if (!IsFinished(*childRow)) return candidate;
  }
  return candidate;
}

bool SkipHelper::SkipByInstanceDrop(int itemId) {
  return std::ranges::any_of(BuildingLock_tile::All(), [itemId](const auto& lock) {
    return std::ranges::any_of(CovertToMultAssets(lock->reward),
                               [itemId](const AssetsEntry& reward) { return reward.id == itemId; });
  });
}

bool SkipHelper::SkipBPWithItemId(int) {
  const int here = Injected<IInstanceDataModule>()->InstanceId();
  std::map<int, int> byPattern;
  for (const Ref<ActivityInfo>& activity :
       Injected<ILimitTimeActivityImp>()->GetOpenActivityInfoList()) {
    if (!activity || !IsDuplicate(*activity) ||
        activity->GetActivityState() != ActivityState::Starting)
      continue;
    const ActivityDataInfo data = activity->ActivityData();
    // A player already in the running duplicate needs no entry view, so the event is sent and the
    // choice by pattern is dropped.
    if (InsideAnInstance() && data.instanceId == here) {
      Game::Event().Dispatch(LocalMessageType::SelectScrapsItem);
      return true;
    }
    // The map sorts by patType, so the lowest one is opened below: patType 2 with instance 30 and
    // patType 1 with instance 40 opens 40. A later activity of the same patType replaces the
    // earlier one.
    byPattern[data.patType] = data.instanceId;
  }
  if (byPattern.empty()) return false;
  OpenInstanceEntry(byPattern.begin()->second);
  return true;
}

// True means the request was dealt with, which includes showing the tip for a locked instance.
// False is left for a player inside an instance and for an exception.
bool SkipHelper::SkipToTimeLimitDuplicateShowView() {
  try {
    int unlockLevel = 0;
    std::string text;
    if (!GameApp::Resolve<TimeLimitActivityModule>()->IsUnlockInstance(0, unlockLevel, text)) {
      Tip::T(text);
      return true;
    }
    if (InsideAnInstance()) return false;
    OpenInstanceEntry(Injected<ILimitTimeActivityImp>()->GetInstanceId());
    return true;
  } catch (const std::exception& error) {
    Log::FirebaseException(error);
    return false;
  }
}

bool SkipHelper::HasItemInGift(int itemID, int instanceID) {
  for (const auto& activity : ShopMall_DuplicateActivity::All()) {
    // Several activities may carry the same DuplicateID, so a miss in one purchase row does not
    // end the scan.
    if (activity->DuplicateID != instanceID) continue;
    const Ref<ShopMall_Purchase> purchase = ShopMall_Purchase::Get(activity->ID);
    // By the entries' ids: a longer id that holds this one's digits is another item.
    if (purchase && HasEntryOf(purchase->reward, itemID)) return true;
  }
  return false;
}

bool SkipHelper::checkGroundLockInInstanceByPos(Vec3i pos) {
  const int here = Injected<IInstanceDataModule>()->InstanceId();
  for (const auto& point : GroundLock_LockPoint::All()) {
    if (point->InstanceId != here) continue;
    // The try sits inside the loop so that a malformed point is logged and the remaining points
    // are still compared. A point reads "x_y": "12_7" matches x 12 and y 7, whatever z is.
    try {
      const std::vector<std::string> parts = Split(point->Point, '_');
      if (ParseInt(parts.at(0)) == pos.x && ParseInt(parts.at(1)) == pos.y) return true;
    } catch (const std::exception& error) {
      Log::Error(error.what());
    }
  }
  return false;
}

// False covers both a region that is no duplicate's and a search that failed; SearchedWith tells
// the two apart for SkipInstanceItemABJump. The region test must come first because the search
// itself opens views and shows tips.
bool SkipHelper::DuplicateSkipHandle(int unlockRegionId, int itemId) {
  return Injected<IRegionDataModule>()->IsDuplicateUnlockRegion(unlockRegionId) &&
         SkipWithItemId(itemId, true, true, false);
}

bool SkipHelper::SkipInstanceItemABJump(const Ref<ItemData>& item) {
  const auto instances = Injected<IInstanceDataModule>();
  if (!instances->ExistMajorCity()) {
    if (ItemConst::IsGoldProp(item->id)) {
      SkipGoldProp(item->id, item->itemNum);
      return true;
    }
    const int here = instances->InstanceId();
    const Ref<Instance_Data> row = Instance_Data::Get(here);
    for (const auto& entry : ShopMall_DuplicateData::All()) {
      // An entry fits by the current instance's own id or by its main instance, so a child island
      // also finds its parent's entry.
      if (entry->ID != here && !(row && entry->ID == row->MainInstance)) continue;
      try {
        if (DuplicateSkipHandle(entry->AreaPoint, item->id)) return true;
        // A search that has just failed would fail again, showing its tips and views twice.
        if (SearchedWith(entry->AreaPoint, item)) return false;
      } catch (const std::exception& error) {
        Log::Error("SkipInstanceItemABJump error message = {0}", error.what());
        continue;
      }
      // Only the first fitting entry is tried; one that threw has gone on to the next instead.
      break;
    }
  }
  return SkipWithItemId(SearchedId(*item), true, true, false);
}

}  // namespace thornvale
