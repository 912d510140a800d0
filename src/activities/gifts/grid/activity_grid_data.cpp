/*
 * Turns one server record of a grid offer into working state: the sorted ladder of steps, the
 * window of steps on show, the boxes of the payment bar and the config row that sets the rules.
 * The constructor works in a fixed order, since choosing the config needs the activity found along
 * with the ladder, and the window needs the config. Taking a step then marks it, moves the window
 * and announces it through the event system. What has been taken is kept twice, in the object's
 * own lists and in the server record, and both are changed together.
 */
#include "activities/gifts/grid/activity_grid_data.h"

#include <algorithm>
#include <cmath>

#include "activities/limit_time_activity.h"
#include "core/event_system.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/base/parse.h"
#include "protos/activity_records.h"
#include "protos/gift_grid.h"
#include "services/activities/activity_type.h"
#include "tables/GiftGrid.h"
#include "tables/LimitTimeActivity.h"

namespace thornvale {
namespace {

constexpr char kClassName[] = "ActivityGridData";
constexpr int kDefaultWindow = 3;
// Grids whose exhaustion asks for every box opened and three steps taken.
constexpr int kHolidayGrid = static_cast<int>(ActivityType::Holiday);
constexpr int kOverlayGrid = static_cast<int>(ActivityType::Overlay);
constexpr int kTurntableGrid = static_cast<int>(ActivityType::GiftGrid_Turntable);
constexpr int kStepsForDone = 3;
constexpr int64_t kMillisecondsPerSecond = 1000;

bool Contains(const std::vector<int>& ids, int id) {
  return std::ranges::find(ids, id) != ids.end();
}

void AddOnce(std::vector<int>& ids, int id) {
  if (!Contains(ids, id)) ids.push_back(id);
}

}  // namespace

int GridKeyOf(int activityType, int instanceId) {
  // Instances of the Duplicate type share one activity type, so keying them by type would make
  // them replace each other in a map. Instance 7 gets key 7; for other types the instance is
  // ignored.
  return activityType == static_cast<int>(ActivityType::Duplicate) ? instanceId : activityType;
}

int GridKeyOf(const protos::GiftGridData& record) {
  return GridKeyOf(record.activityType, record.instanceId);
}

ActivityGridData::ActivityGridData(Ref<protos::GiftGridData> record)
    : severgiftdata(std::move(record)) {
  GetGiftListByCurGroupId();
  // Must follow the call above, which sets activityinfo: the config's group comes from the
  // activity's record when there is one.
  ChooseConfig();
  if (localConfigData) {
    // The kind is set before the window is built because RefreshCurGiftData tests it. For an
    // own-lived grid with no step left, that call opens the boxes and adds them to the server
    // record, so the lists copied below include them.
    kindtype = static_cast<GridKindType>(localConfigData->IsActivity);
    RefreshCurGiftData(severgiftdata->lastGiftId, localConfigData->GridType);
  }
  // The window was chosen with nothing taken; from here on the lists are the server's.
  getrewardIdList = severgiftdata->receivedRewardIdList;
  ReceivedGiftIdList = severgiftdata->receivedGiftIdList;
  // The counter arrives as text; text that is not a number counts as 0.
  payMoney = engine::TryParseFloat(severgiftdata->payNum).value_or(0);
  if (kindtype == GridKindType::GiftType) ArmEndTimer();
}

void ActivityGridData::Dispose() {
  // An id of 0 means no timer is armed, so a second Dispose does nothing.
  if (_endTimer > 0) Timer::CloseOneTimer(_endTimer);
  _endTimer = 0;
}

int ActivityGridData::GridKey() const { return GridKeyOf(*severgiftdata); }

Ref<protos::ActivityInfo> ActivityGridData::ActivityRecord() const {
  return activityinfo ? activityinfo->activityDataInfo : nullptr;
}

int ActivityGridData::SecondsLeft() const {
  int64_t end = severgiftdata->refreshTime;
  if (kindtype == GridKindType::ActivityType) {
    // Without an activity record the end is taken as 0, and the clamp below turns the negative
    // rest into 0 seconds.
    const auto activity = ActivityRecord();
    end = activity ? activity->endTime : 0;
  }
  return static_cast<int>(
      std::max<int64_t>((end - TimeUtil::GetServerSeconds()) / kMillisecondsPerSecond, 0));
}

int ActivityGridData::GridType() const { return localConfigData ? localConfigData->GridType : 0; }

bool ActivityGridData::GetsInAnyOrder() const {
  return localConfigData && localConfigData->GetOrder != 0;
}

bool ActivityGridData::FinishesWithItsLastStep() const {
  return !GetsInAnyOrder() || std::ranges::all_of(giftDataList, [this](const auto& step) {
    return IsReceived(step->ID);
  });
}

void ActivityGridData::GetGiftListByCurGroupId() {
  const int key = GridKey();
  giftDataList.clear();
  rewardDataList.clear();
  if (const auto row = LimitTimeActivity_LimitTime::Get(key)) {
    activityinfo = Injected<ILimitTimeActivityImp>()->GetActivityInfo(
        static_cast<ActivityType>(row->tpye), row->id);
  }
  const auto activity = ActivityRecord();
  int group = activity ? activity->giftGroupId : severgiftdata->groupId;
  // The turntable's boxes are looked up under group 0 whatever its record says; ChooseConfig still
  // uses the record's group.
  if (key == kTurntableGrid) group = 0;
  // An id without a table row is logged and left out, so the ladder can be shorter than the
  // server's list.
  for (const int giftId : severgiftdata->giftIdList) {
    if (const auto step = GiftGrid_Data::Get(giftId)) {
      giftDataList.push_back(step);
    } else {
      Log::Error("{0}.GetGiftListByCurGroupId() giftId {1} is not exist!", kClassName, giftId);
    }
  }
  // Steps of equal UnlockIndex keep the order in which the server sent them.
  std::ranges::stable_sort(giftDataList, {}, &GiftGrid_Data::UnlockIndex);
  maxGiftData = giftDataList.empty() ? nullptr : giftDataList.back();
  // Boxes stay in table order, and SliderValue reads the last one as the top of the bar.
  for (const auto& box : GiftGrid_Reward::All()) {
    if (box->GroupID == group && box->ActivityType == key) rewardDataList.push_back(box);
  }
}

void ActivityGridData::ChooseConfig() {
  const int key = GridKey();
  const auto activity = ActivityRecord();
  const int group = activity ? activity->giftGroupId : severgiftdata->groupId;
  // The key's first row is the fallback when no row has the wanted group. With no row at all,
  // localConfigData is null, so it has to be tested before use.
  Ref<GiftGrid_Config> first;
  for (const auto& row : GiftGrid_Config::All()) {
    if (row->ActivityType != key) continue;
    if (!first) first = row;
    if (row->GroupID == group) {
      localConfigData = row;
      return;
    }
  }
  localConfigData = first;
  if (!localConfigData) {
    Log::Error("{0}.ctor() activitytype={1}, groupid={2}, localConfigData is null", kClassName, key,
               group);
  }
}

void ActivityGridData::RefreshCurGiftData(int lastGiftId, int gridType) {
  const int window = gridType > 0 ? gridType : kDefaultWindow;
  curGiftData = nullptr;
  uigiftDataList.clear();
  const int length = static_cast<int>(giftDataList.size());
  for (int i = 0; i < length && std::ssize(uigiftDataList) < window; ++i) {
    const Ref<GiftGrid_Data>& step = giftDataList.at(i);
    // A step is ahead when its ID is above lastGiftId. Steps behind are shown only within the last
    // `window` places, which keeps the window full near the end. With IDs 1 to 5 and a window of
    // 3, lastGiftId 1 shows 2, 3, 4; lastGiftId 3 shows 3, 4, 5, with 4 as the current step.
    if (step->ID > lastGiftId) {
      uigiftDataList.push_back(step);
      if (!curGiftData) curGiftData = step;
    } else if (i >= length - window) {
      uigiftDataList.push_back(step);
    }
  }
  const bool autoReceives = kindtype == GridKindType::ActivityType && localConfigData &&
                            localConfigData->GetOrder == 1 && localConfigData->AutoReceive == 1 &&
                            ReceivedGiftIdList.size() > 2;
  if ((kindtype == GridKindType::GiftType && !curGiftData) || autoReceives) RefreshAllReward();
}

void ActivityGridData::SetReceiveGiftIdList(int giftId) {
  AddOnce(ReceivedGiftIdList, giftId);
  AddOnce(severgiftdata->receivedGiftIdList, giftId);
}

void ActivityGridData::RefreshGetReward(int rewardId) {
  // Returning here for a box already opened prevents a second announcement.
  if (Contains(getrewardIdList, rewardId)) return;
  getrewardIdList.push_back(rewardId);
  AddOnce(severgiftdata->receivedRewardIdList, rewardId);
  EventSystem::Instance().Dispatch(LocalMessageType::ActivityGift_GetReward, rewardId);
}

void ActivityGridData::RefreshAllReward() {
  // Loops over a copy, since a listener to the announcement could rebuild rewardDataList and
  // invalidate the iterators.
  for (const auto& box : std::vector(rewardDataList)) RefreshGetReward(box->ID);
}

Ref<GiftGrid_Data> ActivityGridData::GetGiftGridDataBygiftId(int giftId) const {
  const auto found = std::ranges::find(giftDataList, giftId, &GiftGrid_Data::ID);
  return found == giftDataList.end() ? nullptr : *found;
}

bool ActivityGridData::IsReceived(int giftId) const { return Contains(ReceivedGiftIdList, giftId); }

bool ActivityGridData::CanTake(int giftId) const {
  if (GetsInAnyOrder()) return !IsReceived(giftId);
  return curGiftData && curGiftData->ID == giftId;
}

bool ActivityGridData::IsRewardReceived(int rewardId) const {
  return Contains(getrewardIdList, rewardId);
}

bool ActivityGridData::IsMax() const {
  // Counts are compared, not ids; a grid without boxes passes, as 0 equals 0.
  const bool allBoxes = getrewardIdList.size() == rewardDataList.size();
  const bool activityKind = kindtype == GridKindType::ActivityType;
  const bool threeTaken = ReceivedGiftIdList.size() >= kStepsForDone;
  const int configured = localConfigData ? localConfigData->ActivityType : 0;
  if (configured == kOverlayGrid || configured == kHolidayGrid)
    return activityKind && allBoxes && threeTaken;
  // Other grids are used up when no step is current and the boxes are all open. An activity grid
  // with GetOrder 1 is also used up at its third step, even with boxes still closed.
  return (!curGiftData && allBoxes) ||
         (activityKind && localConfigData && localConfigData->GetOrder == 1 && threeTaken);
}

bool ActivityGridData::isRed() const {
  for (const auto& box : rewardDataList) {
    // A box with threshold 0 counts as reached from the start, so it lights the dot until it is
    // opened.
    if (!IsRewardReceived(box->ID) && box->payNum <= payMoney) return true;
  }
  return curGiftData && curGiftData->type == static_cast<int>(GridGiftType::freeType);
}

void ActivityGridData::OnGiftEndTime() {
  // Cleared first because a listener may call Dispose, which should not close a timer that has
  // already fired.
  _endTimer = 0;
  EventSystem::Instance().Dispatch(LocalMessageType::GridGiftData_GiftEndTime,
                                   Ref<ActivityGridData>(this));
}

// The wait is rounded up: a grid asked for again a moment before its end would come back as it
// was, with no whole second left to wait, and stay on offer after its end.
void ActivityGridData::ArmEndTimer() {
  const int64_t left = severgiftdata->refreshTime - TimeUtil::GetServerSeconds();
  // A grid already past its end gets no timer and so sends no end event.
  if (left <= 0) return;
  // Integer division made to round up: 1500 left gives (1500 + 999) / 1000 = 2, and exactly 1000
  // gives 1.
  const int64_t seconds = (left + kMillisecondsPerSecond - 1) / kMillisecondsPerSecond;
  _endTimer = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                            {this, [this](const Payload&) { OnGiftEndTime(); }});
}

void ActivityGridData::TakeStepLocally(const Ref<GiftGrid_Data>& step) {
  // Kept before the window moves, because RefreshCurGiftData replaces curGiftData. An in-order
  // ladder announces this step.
  const Ref<GiftGrid_Data> before = curGiftData;
  SetReceiveGiftIdList(step->ID);
  const Ref<GiftGrid_Data> taken = GetsInAnyOrder() ? GetGiftGridDataBygiftId(step->ID) : before;
  // Runs after the marking because the automatic opening of boxes counts ReceivedGiftIdList: it
  // needs the third step to be in the list already.
  RefreshCurGiftData(step->ID, GridType());
  EventSystem::Instance().Dispatch(LocalMessageType::ActivityGift_GetGift, taken);
}

// For example, 12.346 is scaled to 1234.6, rounded to 1235 and returned as 12.35.
float ActivityGridData::RoundedPayMoney() const { return std::nearbyint(payMoney * 100) / 100; }

void ActivityGridData::CountPurchase() { payMoney = std::nearbyint(payMoney + 1); }

// A box is reached at a non-zero threshold the counter has come to. The bar runs in equal parts
// from box to box; a bar of a single box fills as the counter nears it.
float ActivityGridData::SliderValue() const {
  if (rewardDataList.empty()) return 0;
  const float last = rewardDataList.back()->payNum;
  if (payMoney >= last) return 1;
  int reached = 0;
  float low = 0;
  float high = 0;
  for (const auto& box : rewardDataList) {
    if (box->payNum != 0 && payMoney >= box->payNum) {
      ++reached;
      low = box->payNum;
    } else if (payMoney < box->payNum && high == 0) {
      high = box->payNum;
    }
  }
  // With boxes at 0, 10 and 20 there are two parts. A counter of 15 has reached one non-zero box,
  // low is 10 and high is 20, so the bar stands at (1 + 0.5) / 2 = 0.75.
  const int parts = static_cast<int>(rewardDataList.size()) - 1;
  if (parts < 1) return last > 0 ? std::clamp(payMoney / last, 0.f, 1.f) : 0;
  const float within = high > low ? (payMoney - low) / (high - low) : 0;
  return (static_cast<float>(reached) + within) / static_cast<float>(parts);
}

void ActivityGridData::FillRequest(int& activityType, int& instanceId) const {
  const auto activity = ActivityRecord();
  const bool ofActivity = kindtype == GridKindType::ActivityType && activity;
  activityType = ofActivity ? activity->activityType : severgiftdata->activityType;
  instanceId = ofActivity ? activity->instanceId : severgiftdata->instanceId;
}

}  // namespace thornvale
