#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/container.h"
#include "core/prelude.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace engine {
class Node;
class Toggle;
}  // namespace engine

namespace thornvale {

class ActivityInfo;
class IInstanceDataModule;
class ILimitTimeActivityImp;

// The argument of "TimeLimitDuplicateDelayView": the duplicate whose delayed run is offered, and
// the island it was offered for.
struct TimeLimitDuplicateDelayViewData {
  Ref<ActivityInfo> activityInfo;
  Ref<Instance_Data> instanceData;
};

// The face that "TimeLimitDuplicateAwardView" opens on.
enum class DuplicateEntryType { TaskRewards = 0, GroupRankings = 1 };

// What the award view shows of one map of a duplicate, and when it was last asked for; the task
// and the ranking requests of one chain share it.
class TimeLimitDuplicateAwardViewData : public RefCounted {
 public:
  TimeLimitDuplicateAwardViewData() = default;
  TimeLimitDuplicateAwardViewData(Ref<LimitTimeActivity_ActivityData> activityData, int instanceId);

  Ref<LimitTimeActivity_ActivityData> localAcitivityData;
  int curinstanceid = 0;
  Ref<protos::GetGroupPerson_S> groupRankings;
  Ref<protos::GetRanking_S> finalRankings;
  Ref<protos::GetDuplicateAward_S> taskAwards;
  // Engine real time in seconds of the last request.
  float lastTime = 0;
};

// The argument of "TimeLimitDuplicateAwardView"; a progress above 0 scrolls to the first gift
// not yet claimed.
struct TimeLimitDuplicateAwardArgs {
  DuplicateEntryType type = DuplicateEntryType::TaskRewards;
  Ref<TimeLimitDuplicateAwardViewData> data;
  float progress = 0;
};

// The islands that are open for a limited time: the running duplicates, and of each its tasks,
// score gifts, stage score and rankings, with the requests that fetch them.
class TimeLimitDuplicateDataModule
    : public SyncNetSystemDataModule<protos::TimeLimitDuplicateRanking> {
 public:
  static constexpr char kTaskRedPath[] = "Main.Hud_main.DuplicateActivityTask";
  // Seconds between two requests of one chain's tasks or rankings.
  static constexpr float ReconnectInterval = 10.0F;

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  // The running duplicates, rebuilt on each call: unpassed chains first, by run.
  const std::vector<Ref<protos::DuplicateInfoItem>>& GetDuplicateInfoItems();
  const std::vector<Ref<protos::DuplicateInfoItem>>& DuplicateInfoItems() {
    return GetDuplicateInfoItems();
  }
  void SetDuplicateInfoItems(const std::vector<Ref<protos::DuplicateInfoItem>>& infoList);
  // The duplicates of the seasons that run, running (1) or not yet started (2), in their order.
  std::vector<Ref<protos::DuplicateInfoItem>> GetDuplicateInfoItemsNew() const;
  // Whether every map of the duplicate's chain is finished.
  bool IsGroupPassed(int instanceId) const;
  // The map of the chain that the player plays now.
  int GetCurrentActivityId(const LimitTimeActivity_ActivityData& activityData) const;
  // The view data of the chain's current map, and whether a request is due.
  Ref<TimeLimitDuplicateAwardViewData> GetCurrentViewData(
      const Ref<LimitTimeActivity_ActivityData>& activityData, bool& needRequest);
  // Whether the island is the first duplicate of its season in the registry's list.
  bool IsFirstInGroup(int groupId, int instanceId) const;
  // The player's rank in the duplicate as the server last pushed it, 0 for none yet.
  int MineRankValue(int instanceId) const;
  int GetInstanceStageScore(int instanceId) const;
  void SetInstanceStageScore(int instanceId, int score);
  // The duplicate's tasks and score gifts as the server last sent them.
  const std::vector<Ref<protos::DuplicateItem>>& GetInstanceTaskList(int instanceId);
  void SetInstanceTaskList(int instanceId, const std::vector<Ref<protos::DuplicateItem>>& tasks);
  const std::vector<Ref<protos::DuplicateGiftItem>>& GetInstanceGiftList(int instanceId);
  void SetInstanceGiftList(int instanceId,
                           const std::vector<Ref<protos::DuplicateGiftItem>>& giftList);
  static void SortTask(std::vector<Ref<protos::DuplicateItem>>& tasks);
  static void SortGift(std::vector<Ref<protos::DuplicateGiftItem>>& gifts);
  // The group and the final ranking, padded with robots to their tables' sizes, and the player's
  // own entry in each.
  const std::vector<Ref<protos::PersonBean>>& GetGroupRankingList(int instanceId);
  void SetGroupRankingList(int instanceId, const std::vector<Ref<protos::PersonBean>>& list);
  Ref<protos::PersonBean> GetMineGroupRanking(int instanceId) const;
  const std::vector<Ref<protos::RankingBean>>& GetFinalRankingList(int instanceId);
  void SetFinalRankingList(int instanceId, const std::vector<Ref<protos::RankingBean>>& list,
                           int rankingType);
  Ref<protos::RankingBean> GetMineFinalRanking(int instanceId) const;
  // The reward text of each rank of the duplicate's group ranking, the first rank first.
  void GetRewardList(int instanceId, std::vector<std::string>& rewardList) const;
  // Shows a view's ranking tabs as the current island's row allows.
  void CheckRankOrGroupIsOpen(Handle<Toggle> rankObj, Handle<Toggle> groupObj,
                              Handle<Node> rankObjBg, Handle<Node> groupObjBg) const;
  // The group ranking's data of the duplicate's current map; may ask the server for it.
  Ref<TimeLimitDuplicateAwardViewData> RequestGroupRankings(
      const Ref<LimitTimeActivity_ActivityData>& activityData);
  // The task face's data of the duplicate's current map; may ask the server for it.
  Ref<TimeLimitDuplicateAwardViewData> RequestTaskRewards(
      const Ref<LimitTimeActivity_ActivityData>& activityData);
  // The main island of the duplicate on show; 0 for an island without its row.
  static int ShownMainInstance();
  // Opens the task face of the duplicate of that main island, its bar filled to the progress.
  void OpenTaskRewards(int mainInstance, float progress);
  // Forgets one duplicate, or with 0 every one.
  void OnActivityClose(int instanceid);
  // Hooks that callers may call at any time, and that do nothing.
  void TriggerIntegralBuildingGuide(int) {}
  void TriggerIntegralValueGuide(int /*instanceid*/, int /*instanceIntegralNum*/) {}

  // What finishing each island pays, once. The main line keeps its rewards under activity 0 and
  // duplicate 0; a duplicate's run picks a group of the table, kept by the run's server id.
  void UpdateFinishData(const std::vector<Ref<protos::InstanceFinishRewardBean>>& rewards,
                        bool isLogin);
  void UpdateFinishData(const Ref<protos::InstanceFinishRewardBean>& bean);
  void UpdateFinishData(const protos::TrySendReward_S& response);
  // The reward groups of the runs, from a whole list of activities.
  void UpdateFinishData(const std::vector<Ref<protos::ActivityInfo>>& activityInfos);
  // The rows of a reward group by island, the reward groups of a run by duplicate, and the
  // received records of a run by duplicate; each made empty when first asked for.
  std::map<int, Ref<TimeLimitDuplicate_FinishReward>>& GetFinishRewardDataDict(int groupId);
  std::map<int, int>& GetFinishRewardGroupDict(int64_t activityId);
  std::map<int, Ref<protos::InstanceFinishRewardBean>>& GetReceiveRewardBeanDict(
      int64_t activityId);
  int GetFinishRewardGroupId(int64_t activityId, int instanceId);
  int GetFinishRewardGroupId(const Instance_Data& instanceData);
  Ref<TimeLimitDuplicate_FinishReward> GetFinishRewardData(int groupId, int instanceId);
  Ref<TimeLimitDuplicate_FinishReward> GetFinishRewardData(const Instance_Data& instanceData);
  Ref<protos::InstanceFinishRewardBean> GetReceivedRewardBean(int64_t activityId, int instanceId);
  // A reward that was granted but whose chest has not been shown still counts as not received.
  bool IsFinishRewardReceived(const Instance_Data& instance);
  // The granted reward of an island whose chest waits to be shown.
  Ref<protos::FinishRewardBean> GetFinishRewardBean(int instanceId) const;
  void RemoveFinishRewardBean(int instanceId);
  // The islands' page closed with chests unopened: the top bar counts what they hold.
  void ReleaseWaitingChestsFromTheBar();
  // Whether a chest waits in the island's line or group; and a finished island still unpaid.
  bool HasFinishRewardBean(int instanceId) const;
  bool HasFinishRewardUnreceived(int instanceId);
  // Asks the server for the finished islands' rewards of the island's line or group.
  void RequestFinishReward(int instanceId);
  // The island's progress in percent: as its tasks stand now, or as the entry last showed it.
  int GetProgressId(int instanceId, bool current);
  void SetProgressId(int instanceId, int progressId);
  void SetCardPackBeans(const std::vector<Ref<protos::PhotoCardPackBean>>& beans);
  // Plays the card pack that a reward brought; with none left to play, calls back at once.
  void PlayOpenCardPack(int cardPackId);
  void SetShowCard(Callback<> cb) { _onComplete = std::move(cb); }
  // Flies the reward of the score gift that the new list shows received and the stored list does
  // not; given the new list before it is stored.
  void SetDrop(const std::vector<Ref<protos::DuplicateGiftItem>>& data, int instanceId);
  void OnNextCardPack();

 protected:
  void UpdateData(const Ref<protos::TimeLimitDuplicateRanking>& updateData,
                  bool hasLoginSyncAllData) override;

 private:
  using Group = std::map<int, Ref<TimeLimitDuplicate_FinishReward>>;

  void OnAllDuplicateInfo(const EventObject& event);
  void OnTaskAwards(const EventObject& event);
  void OnTaskFinished(const EventObject& event);
  void OnGiftTaken(const EventObject& event);
  void OnGroupPersons(const EventObject& event);
  void OnFinalRanking(const EventObject& event);
  void OnAllActivities(const EventObject& event);
  void OnLogin(const EventObject& event);
  void OnFinishReward(const EventObject& event);
  bool RunsForPlayer(const ActivityInfo& activity) const;

  void LoadFinishRewards();
  // The server id of the running duplicate of the island's group; nothing when none runs.
  std::optional<int64_t> RunningActivityOf(const Instance_Data& instanceData) const;
  bool ChestWaitsIn(const Instance_Data& island) const;
  bool FinishedButUnpaid(const Instance_Data& island);
  std::optional<int> ProgressKey(const Instance_Data& instanceData) const;
  void HoldOnTheBar(const protos::FinishRewardBean& granted);
  void ReleaseFromTheBar(int instanceId);

  Injected<ILimitTimeActivityImp> _activityImp;
  Injected<IInstanceDataModule> _dataModule;
  std::vector<Ref<protos::DuplicateInfoItem>> _duplicateInfoItems;
  std::map<int, int> _instanceStageScores;
  std::map<int, std::vector<Ref<protos::DuplicateItem>>> instanceTaskDict;
  std::map<int, std::vector<Ref<protos::DuplicateGiftItem>>> instanceGiftDict;
  std::map<int, std::vector<Ref<protos::PersonBean>>> _duplicateRankLst;
  std::map<int, std::vector<Ref<protos::RankingBean>>> _championRankDic;
  std::map<int, Ref<protos::PersonBean>> _mineRanks;
  std::map<int, Ref<protos::RankingBean>> _MineChampionRanks;
  std::map<int, int> distanceRankDict;
  std::map<int, Ref<TimeLimitDuplicateAwardViewData>> _awardDict;
  std::optional<std::map<int, Group>> _finishRewards;
  std::map<int64_t, std::map<int, Ref<protos::InstanceFinishRewardBean>>> _receivedRewardBeans;
  std::map<int, Ref<protos::FinishRewardBean>> _finishRewardBeans;
  // By island, the top bar's holds on the currencies of its granted reward.
  std::map<int, std::vector<int>> _heldOnTheBar;
  std::map<int64_t, std::map<int, int>> _finishRewardGroupIds;
  std::map<int64_t, std::map<int, int>> _finishProgressIds;
  bool afterFirstRequestData = false;
  std::map<int, int64_t> lastDictionary;
  std::vector<Ref<protos::PhotoCardPackBean>> severDataCatch;
  Callback<> _onComplete;
};

}  // namespace thornvale
