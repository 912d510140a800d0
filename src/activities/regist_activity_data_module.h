#pragma once

#include <map>
#include <optional>
#include <vector>

#include "activities/activity_data_module.h"
#include "activities/regist_activity.h"
#include "engine/base/date_time.h"
#include "protos/fwd.h"
#include "world/regions/unlock_const.h"

namespace thornvale {

// One registration activity: a kind, its phase, and when it ends and next refreshes.
class RegistActivityInfo : public RefCounted {
 public:
  RegistActivityInfo(int activitytype, ActivityState activityState, std::optional<DateTime> endTime,
                     std::optional<DateTime> nextRefreshTime,
                     Ref<LimitTimeActivity_Regist> activityData);

  ActivityState GetActivityState() const { return _activityState; }
  // Raises RegistActivityTimer with the kind when it changes.
  void SetActivityState(ActivityState state);
  void SetRegistActivityInfo();
  UnlockConst::Status ObjState() const;
  UnlockConst::Status GetLockData() const { return ObjState(); }

  int activityType = 0;
  Ref<LimitTimeActivity_Regist> activityData;
  std::optional<DateTime> EndTime, RefreshTime;
  int TimerID = 0;

 private:
  ActivityState _activityState = ActivityState::None;
};

// The registration activities: the account task board, which runs from the player's registration
// and is refreshed by the server at set instants.
class RegistActivityDataModule : public ActivityDataModule, public IRegistActivityImp {
 public:
  void RegistActivity(int type, Handle<Node> object) override;
  void UnRegisterActivity(int type) override { _activityObj.erase(type); }
  ActivityState GetActivityState(int type, int instanceId) const override;
  int ActivityTimeID(int type, int instanceId) const override;
  int ActivityRefreshNextTimeID(int type) const override;

  void subscribeEvents(EventSystem& events) override;
  void RefreshActivityObj(int type);
  void RefreshAll();
  Handle<Node> GetActivityObj(int type) const;

 protected:
  void Dispose(bool isShutDown) override;

 private:
  template <class Reply>
  void OnReply(const EventObject& event);
  void Refresh(const std::vector<Ref<protos::RegistrationActivitie>>& list);
  void ScheduleRefresh();
  void OnLastRefreshTimerCallBack();
  void Push(const RegistActivityInfo& info, int activityId) const;

  std::map<int, Ref<RegistActivityInfo>> _registActivityInfos;
  std::map<int, Handle<Node>> _activityObj;
  std::vector<DateTime> cacheTimes;
  std::map<int, int> _cacheNextRefreshTimer;
  int _minRefreshTimer = 0;
};

}  // namespace thornvale
