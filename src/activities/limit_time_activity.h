#pragma once

#include <string>
#include <vector>

#include "activities/activity_info.h"
#include "engine/scene/node.h"
#include "services/activities/activity_states.h"

namespace thornvale {

// The registry of time-limited activities, which the whole client asks about them. A key is the
// activity's type, or for a Duplicate its island's instance id.
class ILimitTimeActivityImp : public IActivityStates {
 public:
  using StateCallback = ActivityInfo::StateCallback;
  using Objects = std::vector<Handle<Node>>;

  // The row under the instance id for a Duplicate with one, else under the type.
  virtual Ref<LimitTimeActivity_LimitTime> GetLimitTimeActivityTableData(ActivityType type,
                                                                         int instanceId) const = 0;

  // Binds entrances and a state callback to an activity's key: the entrances show, grey and hide
  // with the activity, and the callback hears each of its phases until the next intake.
  virtual void RegistActivity(ActivityType type, StateCallback callback, int instanceId = 0) = 0;
  virtual void RegistActivity(ActivityType type, Handle<Node> object, StateCallback callback,
                              int instanceId = 0) = 0;
  virtual void RegistActivity(ActivityType type, const Objects& objects, StateCallback callback,
                              int instanceId = 0) = 0;
  virtual void UnRegisterActivity(ActivityType type, StateCallback callback,
                                  int instanceId = 0) = 0;
  virtual void UnRegisterActivity(ActivityType type, Handle<Node> object, StateCallback callback,
                                  int instanceId = 0) = 0;
  virtual void UnRegisterActivity(ActivityType type, const Objects& objects, StateCallback callback,
                                  int instanceId = 0) = 0;

  // A Duplicate is found by the main instance of the island given.
  virtual Ref<ActivityInfo> GetActivityInfo(ActivityType type, int instanceId) const = 0;
  // The activities of a theme group, and the first of one group.
  virtual std::vector<Ref<ActivityInfo>> GetActivityInfoForTheme() const = 0;
  virtual Ref<ActivityInfo> GetActivityInfoForThemeByGroundId(int groupId) const = 0;
  // The activity's phase timer, for countdowns: -1 when there is no such activity, 0 with no timer.
  virtual int ActivityTimeID(ActivityType type, int instanceId) const = 0;
  // Whole seconds until it ends; 0 when it has or there is none.
  virtual int GetActivityEndTime(ActivityType type, int instanceId) const = 0;
  // What the activity center lists, and what runs, by start.
  virtual std::vector<Ref<ActivityInfo>> GetActivityInfoList() const = 0;
  virtual std::vector<Ref<ActivityInfo>> GetOpenActivityInfoList() const = 0;
  // The activity to point at when the player comes home; false for none.
  virtual bool EnterMajorScene(ActivityType& activityType) = 0;
  // The activity that the activity center opens expanded; Unknow for none.
  virtual ActivityType& SelectActivityType() = 0;
  // Restarts the countdown of the score that an activity counts.
  virtual void RefreshScoreCdTime(ActivityType type, int instanceId) = 0;
  // The batch number of the running activity of an island; 0 for none.
  virtual int GetOpenInstanceSid(int instanceId) const = 0;
  // Whether an activity of that batch runs; true for batch 0.
  virtual bool isOpenActivitysid(int sid) const = 0;
  virtual bool IsUnlock(ActivityType type) const = 0;
  // The level at which the chain of duplicates that open by level begins; 999 before the login.
  virtual int LevelForDuolidate() const = 0;
  // The island that the instance entry should open on; 0 for none.
  virtual int& CurrentSelectInstanceId() = 0;
  virtual Ref<LimitTimeActivity_LimitTime> GetLocalActivitydata(
      const Ref<protos::ActivityReward>& reward) const = 0;
  // The level that the player still lacks for the kind; -1 when it lacks none or has no row.
  virtual int CannotUnlockLevel(ActivityType type) const = 0;
  // The text key of the activity's name; empty when the server has not announced it.
  virtual std::string GetActivityNameKey(int activityType) const = 0;
  // It runs and the player has its level and task; orShowing is not read.
  virtual bool LimitTimeActivityIsOpen(ActivityType type, bool orShowing) const = 0;
  // Gives every registered entrance and callback the state of its activity again.
  virtual void RefreshAll() = 0;

  bool IsFishingActivityStarting() const {
    return IsActivityTypeStarting(ActivityType::FiShingReward);
  }
  static bool IsFishingActivityType(ActivityType type) {
    return type == ActivityType::FiShingReward;
  }
  static bool IsFishingTournamentActivityType(ActivityType type) {
    return type == ActivityType::AnglingChampion;
  }
  // 999 when the fishing reward has no row.
  int GetFishingActivityUnlockLevel() const;
};

}  // namespace thornvale
