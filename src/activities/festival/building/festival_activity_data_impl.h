/*
 * Declares the store behind the festival buildings, reached through several interfaces: views and
 * building taps query it and send requests, the operating center asks whether to list it, and the
 * enter-game flow asks whether to pop it up. They read the same lists, which start empty and are
 * filled from the server, so a null record is normal until then. Requests return at once, and
 * their results arrive later through the event handlers.
 */
#pragma once

#include <optional>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/festival/festival_activity_data_module.h"
#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "services/activities/activity_type.h"

namespace thornvale {

// The festival buildings' progress as the server keeps it: a record per festival group, with the
// rows of its stages and stage rewards, and what of its gift packs is bought.
class FestivalActivityDataImpl
    : public SyncNetSystemDataModuleListGeneric<protos::QingRenJieDataBean>,
      public IFestivalActivityDataModule,
      public IOperatingCenterDataImp,
      public IEnterGamePopupDataImpl,
      public IEnterGamePopupParamImpl {
 public:
  Ref<protos::QingRenJieDataBean> FestivalBean(int groupId) const override;
  Ref<protos::QingRenJieDataBean> RunningFestivalBean() const override;
  Ref<protos::QingRenJieDataBean> GetFestivalBeanBySid(const std::string& sid) const override;
  Ref<FestivalActivity_Config_Stage> FestivalData(int groupId) const override;
  bool IsUnlock() const override;
  std::vector<Ref<FestivalActivity_Reward_Stage>> GetRewardList(int groupId) const override;
  int GetRewardScore(int groupId) const override;
  bool IsLastStageId(int groupId, int stageId) const override;
  bool IsLastStage(int groupId) const override;
  bool IsStagesCompleted(int groupId) const override;
  std::vector<Ref<FestivalActivity_StageReward_Stage>> GetStageRewardList(
      int groupId) const override;
  bool IsStageRewardReceived(int groupId, int rewardId) const override;
  FestivalGiftData GetGiftData(int groupId, int index) const override;
  std::vector<FestivalGiftData> GetGiftList(int groupId) const override;
  void PostPay(int purchaseId) override;
  void RequestFestivalData(Callback<> callback) override;
  void RequestFestivalLevelUp(const Ref<FestivalActivity_Reward_Stage>& stage) override;
  void RequestFestivalStageReward(const Ref<FestivalActivity_StageReward_Stage>& reward) override;
  bool IsCanPay(int purchaseId) const override;
  bool IsFestivalBuilding(int cid) const override;

  // Fewer than three of the running festival's gifts are bought.
  bool IsOpen(int param) const override;
  // The operating center gets no red mark from here; the building's own mark is refreshed through
  // RedManager.
  bool HaveRed(int) const override { return false; }
  // The enter-game popup while the player can pay for the stage being raised.
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;
  // Null until the first purchase event that matches an activity.
  const Ref<protos::IAPActivityBean>& GetiAPActivityBean() const { return _iAPActivityBean; }

  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;
  void Update(float elapseSeconds, float realElapseSeconds) override;

 protected:
  // hasLoginSyncAllData is ignored; whether records are already held decides between filling the
  // lists and merging into them.
  void UpdateData(const std::vector<Ref<protos::QingRenJieDataBean>>& beans,
                  bool hasLoginSyncAllData) override;

 private:
  void InitData(const std::vector<Ref<protos::QingRenJieDataBean>>& beans);
  void RefreshData(const Ref<protos::QingRenJieDataBean>& bean, bool levelUp);
  void RedrawBuildings() const;
  void OnFestivalData(const EventObject& event);
  void OnLevelUp(const EventObject& event);
  void OnStageReward(const EventObject& event);
  void OnActivityState(const EventObject& event);
  void OnGiftsBought(const EventObject& event);
  void OnActivityChangeState(ActivityState state);
  void RequestWhenUnlocked();
  void RaiseStagesForTesting();

  // Holds no null and no record of group 0, since InitData drops both, so loops read the entries
  // unchecked.
  std::vector<Ref<protos::QingRenJieDataBean>> _festivalBeanList;
  // Can be shorter than the record list, as a record without a table row adds nothing here. Do not
  // match the two by index.
  std::vector<Ref<FestivalActivity_Config_Stage>> _festivalDataList;
  // Has a key for each group in the stage table once records are in, but only held groups have
  // rows, chosen by the record's tag and kept in table order.
  OrderedMap<int, std::vector<Ref<FestivalActivity_Reward_Stage>>> _rewardDict;
  OrderedMap<int, std::vector<Ref<FestivalActivity_StageReward_Stage>>> _stageRewardDict;
  Ref<protos::IAPActivityBean> _iAPActivityBean;
  // The stage whose raising, and the stage reward whose claim, is on its way.
  std::optional<int> _levelUpAsked;
  // Optional rather than a marker number, because -1 is already the id sent for a missing reward.
  std::optional<int> _stageRewardAsked;
};

}  // namespace thornvale
