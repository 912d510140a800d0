#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

struct AssetsEntry;

// One tip of a task that the HUD plays beside the Deza entry: a new task, or a finished one with
// the score that it gained.
struct DezaTaskBeanQueue {
  Ref<Item_items> itemConfig;  // The group's score item; only for a finished task.
  Ref<protos::DezaTaskBean> dezaTaskBean;
  int flyNum = 0;
};

// A stage of the score track: 0 while its threshold is ahead, 1 reached and claimable, 2 claimed.
struct DeZaActivityStateRewardData {
  int id = 0;
  Ref<Champion_TimeLimit> config;
  int getState = 0;
};

// The Deza activity: task grids that the player advances for a score within a run, the stage
// rewards that the score reaches, and a mystery box once every grid is done.
class DeZaActivityModule : public SyncNetSystemDataModuleListGeneric<protos::ActivityDezaDataBean>,
                           public IOperatingCenterDataImp,
                           public IEnterGamePopupDataImpl,
                           public IEnterGamePopupParamImpl {
 public:
  static constexpr int kGridRunning = 1;
  static constexpr int kGridDone = 2;
  static constexpr int kBoxOpened = 2;

  DeZaActivityModule();

  // Replaces the whole state from the server's full record.
  void InitDezaData(const Ref<protos::ActivityDezaData>& record);
  // Applies the changes of some grids.
  void UpdataActivityData(const std::vector<Ref<protos::ActivityDezaDataBean>>& beans);
  // Shows the rewards of the next finished task, one task after another.
  void ShowTaskReward();

  void RequestActivityGiftData();
  void RequestGetStateReward(int giftId);
  void RequestGetBigReward();

  // A task's rewards: those of its row, its blind box, and its score.
  std::vector<AssetsEntry> GetCurDezaDataReward(
      const ActivityDeZa_Data& curConfig, const ActivityDeZa_Config& activityDeZa_Config) const;

  // Whether the activity runs and has anything left to do; the argument is not used.
  bool isOpenFun(int param) const;
  bool IsOpen(int param) const override { return isOpenFun(param); }
  int GetRed() const;
  bool HaveRed(int) const override { return GetRed() > 0; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  // The group's row; none without a record or when the table lacks it.
  Ref<ActivityDeZa_Config> GroupConfig() const;
  // The entrance's icon of the current group; empty when its row is missing.
  std::string EnterIcon() const;
  // Whether every grid is done for the period (also when there is none).
  bool AllGridsDone() const;

  int GetEndTimerid() const { return endTimerid; }
  int GetRefreshTimerid() const { return refreshTimerid; }
  const Ref<protos::ActivityDezaData>& GetdidaData() const { return dezaData; }
  const OrderedMap<int, Ref<protos::DezaTaskBean>>& GetdidaTaskData() const { return dezaTaskData; }
  const std::vector<DeZaActivityStateRewardData>& GetdidaStateRewardData() const {
    return dezaStateRewardData;
  }
  std::deque<DezaTaskBeanQueue>& GetDezaTaskShowTipQueue() { return dezaTaskShowTipQueue; }

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  // The current run; none before the first and after a clear.
  Ref<protos::ActivityDezaData> dezaData;
  OrderedMap<int, Ref<protos::DezaTaskBean>> dezaTaskData;
  // The tips that wait for the HUD.
  std::deque<DezaTaskBeanQueue> dezaTaskShowTipQueue;
  std::deque<Ref<protos::ActivityDezaDataBean>> dezaTaskShowRewardQueue;
  std::vector<DeZaActivityStateRewardData> dezaStateRewardData;
  // The timers to the end of the run and to the next refresh of its tasks; 0 while there is none.
  int endTimerid = 0;
  int refreshTimerid = 0;
  // Stage claims on their way: a second tap before the answer would be refused.
  std::set<int> claimingStages;

 protected:
  void UpdateData(const std::vector<Ref<protos::ActivityDezaDataBean>>& beans,
                  bool hasLoginSyncAllData) override;

 private:
  void ReadStages(const protos::ActivityDezaData& record);
  void OpenTimers(const protos::ActivityDezaData& record);
  void CloseTimers();
  void ApplyGridChange(const Ref<protos::ActivityDezaDataBean>& bean);
  void QueueFinishedTask(const Ref<protos::ActivityDezaDataBean>& bean);
  void MarkReachedStages();
  void OnTask(const EventObject& event);
  void OnStageReward(const EventObject& event);
  void OnBoxReward(const EventObject& event);
  void OnViewClosed(const EventObject& event);
  void AnnounceRewardTaken();
  void ShowBlindBox(const Ref<protos::ActivityDezaDataBean>& result);
};

// Hands the full record of the server's updates to the Deza module.
class DeZaActivityInitModule : public SyncNetSystemDataModule<protos::ActivityDezaData> {
 protected:
  void UpdateData(const Ref<protos::ActivityDezaData>& record, bool hasLoginSyncAllData) override;
};

}  // namespace thornvale
