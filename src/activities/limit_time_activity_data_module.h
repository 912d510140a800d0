/*
 * Declares the registry behind several interfaces: activity lookups, entrance registration and the
 * popups offered on entering the game. Server records flow from the event handlers through TakeIn
 * into _activityInfos, while entrances collect in _activityObj. The two maps use different keys,
 * batch number and KeyOf, and meet when a state is pushed. Entries are replaced at each intake, so
 * code that keeps a reference for long may hold a disposed one.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/activity_data_module.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/limit_time_activity.h"
#include "core/container.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

class IStorageService;
class IUserDataModule;

// The registry of the activities that the server announces: one ActivityInfo per batch number,
// rebuilt at every intake, the entrances bound to each key, and the lookups of the whole client.
class LimitTimeActivityDataModule : public ActivityDataModule,
                                    public ILimitTimeActivityImp,
                                    public IEnterGamePopupDataImpl,
                                    public IEnterGamePopupParamImpl {
 public:
  // Names the user's stored refresh times; loading and saving share it, and a changed value would
  // leave times already saved unread.
  static constexpr char LastRefreshScoreTimeKey[] = "LastRefreshScoreTimeKey";

  Ref<LimitTimeActivity_LimitTime> GetLimitTimeActivityTableData(ActivityType type,
                                                                 int instanceId) const override;
  void RegistActivity(ActivityType type, StateCallback callback, int instanceId) override;
  void RegistActivity(ActivityType type, Handle<Node> object, StateCallback callback,
                      int instanceId) override;
  void RegistActivity(ActivityType type, const Objects& objects, StateCallback callback,
                      int instanceId) override;
  void UnRegisterActivity(ActivityType type, StateCallback callback, int instanceId) override;
  void UnRegisterActivity(ActivityType type, Handle<Node> object, StateCallback callback,
                          int instanceId) override;
  void UnRegisterActivity(ActivityType type, const Objects& objects, StateCallback callback,
                          int instanceId) override;
  // Gives Close for an activity that is not registered, whereas GetActivityInfo gives null.
  ActivityState GetActivityState(ActivityType type, int instanceId) const override;
  Ref<ActivityInfo> GetActivityInfo(ActivityType type, int instanceId) const override;
  std::vector<Ref<ActivityInfo>> GetActivityInfoForTheme() const override;
  Ref<ActivityInfo> GetActivityInfoForThemeByGroundId(int groupId) const override;
  int ActivityTimeID(ActivityType type, int instanceId) const override;
  int GetActivityEndTime(ActivityType type, int instanceId) const override;
  std::vector<Ref<ActivityInfo>> GetActivityInfoList() const override;
  std::vector<Ref<ActivityInfo>> GetOpenActivityInfoList() const override;
  bool EnterMajorScene(ActivityType& activityType) override;
  // Returns a reference to the member, so callers set the selection through it as well as read it.
  ActivityType& SelectActivityType() override { return _selectActivityType; }
  void RefreshScoreCdTime(ActivityType type, int instanceId) override;
  int GetOpenInstanceSid(int instanceId) const override;
  bool isOpenActivitysid(int sid) const override;
  bool IsUnlock(ActivityType type) const override;
  // Stays 999 until a login finds a table row that sets the duplicate level.
  int LevelForDuolidate() const override { return levelForDuplicate; }
  // Also a writable reference: an assignment through it changes the module's current instance.
  int& CurrentSelectInstanceId() override { return _currentSelectInstanceId; }
  Ref<LimitTimeActivity_LimitTime> GetLocalActivitydata(
      const Ref<protos::ActivityReward>& reward) const override;
  int CannotUnlockLevel(ActivityType type) const override;
  std::string GetActivityNameKey(int activityType) const override;
  int GetInstanceId() const override;
  int GetServerActivityID(int instanceId) const override;
  bool LimitTimeActivityIsOpen(ActivityType type, bool orShowing) const override;
  void RefreshAll() override;

  // The delayed run of a duplicate, offered after the login.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  // Replaces the whole registry and does not merge: an activity missing from the list is gone
  // afterwards.
  void updateActivityInfos(const std::vector<Ref<protos::ActivityInfo>>& list);
  // Returns whether an entry was found and sets info to null when none was.
  bool GetCurActivityInfo(int type, Ref<ActivityInfo>& info, int instanceId) const;
  ActivityDataInfo GetDefineDataInfo(const Ref<protos::ActivityInfo>& record) const;
  void RefreshActivityObj(int type, int instanceId);

  void subscribeEvents(EventSystem& events) override;

 protected:
  void Dispose(bool isShutDown) override;

 private:
  // Many duplicates can run at once under one type, so each needs its instance id to be told
  // apart. Both kinds of number share the key space of _activityObj.
  static int KeyOf(int type, int instanceId) { return type == kDuplicate ? instanceId : type; }
  // Must equal the number behind ActivityType::Duplicate, because the public methods cast the enum
  // to int and the lookups compare the result with this.
  static constexpr int kDuplicate = 2;

  void OnGetAllActivity(const EventObject& event);
  void OnLogin(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void FollowServerClock(const EventObject& event);
  void TakeIn(const std::vector<Ref<protos::ActivityInfo>>& list);
  void DispatchDuplicates();
  std::vector<Ref<ActivityInfo>> Activities() const;
  void RegistActivityObj(int type, const Objects& objects, const StateCallback& callback,
                         int instanceId);
  // Writes state, lock, unlock level and type to the given entrances, without changing the
  // registry.
  void Push(const Ref<ActivityInfo>& activity, const Objects& objects) const;
  // The center's list and the running list: sorted by start, filtered, each with its row.
  std::vector<Ref<ActivityInfo>> Listed(bool onlyRunning) const;
  bool GetCdTimeIsOut(int activityType) const;

  Injected<IUserDataModule> UserDataModule;
  Injected<IStorageService> StorageService;
  Ref<protos::ActivityInfo> _activityData;
  // The records of the last intake, shared with the entries; DispatchDuplicates goes through them
  // to find the duplicates.
  std::vector<Ref<protos::ActivityInfo>> _activityDataList;
  // Keyed by the record's icon. Finding by type or instance id therefore means a walk over the
  // entries.
  OrderedMap<int, Ref<ActivityInfo>> _activityInfos;
  // Keyed by KeyOf and untouched by an intake, so entrances can be registered before their
  // activity is known.
  std::map<int, Objects> _activityObj;
  std::vector<int> _activityRegistType;
  // The first map is loaded from the user's storage at each intake and written back by Dispose.
  std::map<int, int64_t> _cacheLastRefreshScoreTime, _duplicateCacheLastRefreshScoreTime;
  int levelForDuplicate = 999;
  // Says that a login was handled, not that it brought activities.
  bool IsGetActivityData = false;
  int _currentSelectInstanceId = 0;
  ActivityType _selectActivityType = ActivityType::Unknow;
};

}  // namespace thornvale
