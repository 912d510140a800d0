#pragma once

#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/base/date_time.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"
#include "world/regions/unlock_const.h"

namespace thornvale {

// One activity as the server announced it, with its row and its instants in local time. A value:
// every read is a copy, but `severinfo` is the server's record itself.
struct ActivityDataInfo {
  int activityType = 0;
  // The batch number, the server's `icon`.
  int patType = 0;
  DateTime startTime, endTime, showTime;
  DateTime delayShowTime, delayingTime;
  // The phase timer; 0 until one is armed.
  int timerID = 0;
  int themeId = 0;
  Ref<LimitTimeActivity_LimitTime> activityData;
  bool IsHaveRanking = false;
  int instanceId = 0;
  std::string termIds;
  int scoreID = 0;
  int giftGroupId = 0;
  Ref<protos::ActivityInfo> severinfo;
  int showSkinId = 0;

  // -1 once it has ended, 1 before it starts, 0 while it runs.
  int Today() const;
  bool IsRebate() const { return activityType >= 4 && activityType <= 6; }
  int GetActivityType() const { return activityType; }
};

// The registry's object for one activity: its record, its phase, its unlock state for this player
// and the timer to its next phase. Every intake builds new ones, so what is registered with one
// lasts only until the next intake.
class ActivityInfo : public RefCounted {
 public:
  using StateCallback = Callback<void(ActivityState)>;

  ActivityInfo() = default;
  explicit ActivityInfo(const ActivityDataInfo& data);

  // The server's record and the row, as the callers of the registry read them.
  Ref<protos::ActivityInfo> activityDataInfo;
  Ref<LimitTimeActivity_LimitTime> localActivityData;
  // The callbacks that want the phase, each called with the filtered state.
  Signal<ActivityState> action;
  bool activityCenter_isShow = false;
  // When each start request was last sent, in the device's real seconds.
  OrderedMap<std::string, float> RefreshActivityPostDict;

  // Close while the activity is locked for this player, else the phase.
  ActivityState GetActivityState() const;
  // Raises LimitActivityStateChange when the phase changes, but not at the first decision of a
  // QuenloLibrary activity.
  void SetActivityState(ActivityState state);
  ActivityState RealState() const { return _activityState; }
  ActivityDataInfo ActivityData() const { return _activityDataInfo; }

  // Whether the player may enter it (Unlock), sees it greyed (Show) or does not see it (Lock).
  UnlockConst::Status ObjState() const;
  UnlockConst::Status GetLockData() const { return ObjState(); }

  // Decides the phase from the instants and arms the timer to the next one. True when it has just
  // started running and the caller asked for it.
  bool SetActivityTime(bool isNeedManualRefresh);
  // The server's clock has moved on or back: a boundary it has passed is due at once, else the
  // phase is decided again by the new reading.
  void FollowServerClock();
  void Dispose();

  int GetIconId() const;
  // The id of the skin row; 0 for none.
  int GetSkinId() const;

 private:
  using Step = void (ActivityInfo::*)();
  void Arm(DateTime at, Step callback);
  void OpenTimer(float seconds, Step callback);
  void Redecide();
  void OnDelayPassed();
  void OnStart();
  void OnEnd();
  void PostEndRequests();
  bool IsLevelDuplicate() const;

  ActivityState _activityState = ActivityState::None;
  ActivityDataInfo _activityDataInfo;
  bool _disposed = false;
  // The boundary that the timer waits for, and what it does there; none once it has fired.
  DateTime _armedAt;
  Step _armedStep = nullptr;
};

namespace ActivityInfoEx {
// The skin rows of the activity's kind and skin number, in table order.
std::vector<Ref<LimitTimeActivity_ChangeBg>> GetBgList(const ActivityInfo& info);
}  // namespace ActivityInfoEx

}  // namespace thornvale
