#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "tasks/task_types.h"

namespace thornvale {

class ITaskHandler;

// A daily task's state, and a reward box's: claimed, still short, or ready to claim.
ENGINE_ENUM(ActivityDailyState, GetState = 0, UnFinished = 1, UnReceive = 2);

// One daily task of an activity, with the handler of its kind for its go-to.
class ActivityDailyTaskVO : public RefCounted {
 public:
  ActivityDailyTaskVO(const protos::DailyTask& record, Ref<ActivityDailyTask_Data> row);

  void UpdateToGet() { taskstate = ActivityDailyState::GetState; }
  TaskType GetTaskType() const { return tasktype; }
  // The text of the ad kinds; empty for the others.
  std::string GetTaskDesc() const;
  bool GoToTip() const;
  bool IsSkipLimitInstance() const;

  int taskId = 0;
  Ref<ITaskHandler> taskhandler;
  Ref<ActivityDailyTask_Data> localDailyTaskData;
  TaskType tasktype = TaskType::None;
  ActivityDailyState taskstate = ActivityDailyState::UnFinished;
  int curNum = 0;
  int64_t refreshTime = 0;
};

class ActivityDailyRewardVO : public RefCounted {
 public:
  void UpdateToGet() { rewardstate = ActivityDailyState::GetState; }
  void UpdateToReceive() { rewardstate = ActivityDailyState::UnReceive; }

  Ref<ActivityDailyTask_ActivityReward> localrewardData;
  ActivityDailyState rewardstate = ActivityDailyState::UnFinished;
  int activityid = 0;
};

// One activity's page: its tasks in the server's order, its boxes in the table's, and the score.
class ActivityDailyData : public RefCounted {
 public:
  void UpdateGetTask(const protos::GetDailyTaskReward_S& reply);
  void UpdateGetReward(const protos::TryGetDailyTaskGift_S& reply);
  Ref<ActivityDailyRewardVO> Box(int id) const;

  std::vector<Ref<ActivityDailyTaskVO>> tasklist;
  std::vector<Ref<ActivityDailyRewardVO>> rewardlist;
  int curScore = 0;
  int maxScore = 0;
  int activityid = 0;
};

class IActivityDailyTaskDataModule {
 public:
  virtual ~IActivityDailyTaskDataModule() = default;
  // Whether the first page has no task left to do.
  virtual bool IsFinish() const = 0;
  virtual bool HasDailyData() const = 0;
  virtual Ref<ActivityDailyData> GetDailyDataById(int activityId) const = 0;
};

// Asks for and keeps the activities' daily task pages, and claims their tasks and boxes.
class ActivityDailyTaskDataModuleImpl : public SystemDataModule,
                                        public IActivityDailyTaskDataModule,
                                        public IOperatingCenterDataImp,
                                        public IEnterGamePopupDataImpl {
 public:
  bool IsFinish() const override;
  bool HasDailyData() const override { return !activityDailyDic.empty(); }
  Ref<ActivityDailyData> GetDailyDataById(int activityId) const override;
  bool IsOpen(int param) const override;
  bool HaveRed(int param) const override { return IsRed("noSid") > 0; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  void TryGetDailyTask(int activityId);
  void TryGetDailyTask(const protos::GetDailyTask_S& reply);
  void TryGetDailyTaskReward(const protos::GetDailyTaskReward_S& reply);
  void TryGetDailyTaskGift(const protos::TryGetDailyTaskGift_S& reply);
  int IsRed(const std::string& sid) const;
  // Asks again for a shown page on which fewer tasks are finished than the server counts.
  void CatchUpWith(const std::vector<Ref<protos::DailyTaskCanGetNum>>& counts);

  void SetUp() override;
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;

 private:
  Ref<ActivityDailyData> BuildPage(const protos::GetDailyTask_S& reply,
                                   const std::vector<Ref<ActivityDailyTask_ActivityReward>>& boxes);

  std::map<int, std::vector<Ref<ActivityDailyTask_ActivityReward>>> activityRewardDic;
  // In the order the pages first came: the first page is the one that tells whether all is done.
  OrderedMap<int, Ref<ActivityDailyData>> activityDailyDic;
  // The server's count of finished tasks for which a page was asked, until the page comes.
  std::map<int, int> catchingUp;
};

// How many tasks and boxes of each activity wait to be claimed, for the red dots.
class ActivityDailyTaskModule
    : public SyncNetSystemDataModuleListGeneric<protos::DailyTaskCanGetNum> {
 public:
  Ref<protos::DailyTaskCanGetNum> GetdataByActivityId(int activityid) const;

 protected:
  void UpdateData(const std::vector<Ref<protos::DailyTaskCanGetNum>>& list,
                  bool hasLoginSyncAllData) override;

 private:
  std::vector<Ref<protos::DailyTaskCanGetNum>> dailytaskCangetList;
};

}  // namespace thornvale
