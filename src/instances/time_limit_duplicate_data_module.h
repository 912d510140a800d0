#pragma once

#include <map>
#include <vector>

#include <optional>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

class ActivityInfo;

// The argument of "TimeLimitDuplicateDelayView": the duplicate whose delayed run is offered, and
// the island it was offered for.
struct TimeLimitDuplicateDelayViewData {
  Ref<ActivityInfo> activityInfo;
  Ref<Instance_Data> instanceData;
};

// The face that "TimeLimitDuplicateAwardView" opens on.
enum class DuplicateEntryType { TaskRewards = 0, GroupRankings = 1 };

// What the award view shows of one map of a duplicate.
class TimeLimitDuplicateAwardViewData : public RefCounted {
 public:
  Ref<LimitTimeActivity_ActivityData> localAcitivityData;
  int curinstanceid = 0;
};

// The argument of "TimeLimitDuplicateAwardView"; a progress above 0 scrolls to the first gift
// not yet claimed.
struct TimeLimitDuplicateAwardArgs {
  DuplicateEntryType type = DuplicateEntryType::TaskRewards;
  Ref<TimeLimitDuplicateAwardViewData> data;
  float progress = 0;
};

// The islands that are open for a limited time.
class TimeLimitDuplicateDataModule : public RefCounted {
 public:
  // The duplicates of the seasons that run, running (1) or not yet started (2), in their order.
  std::vector<Ref<protos::DuplicateInfoItem>> GetDuplicateInfoItemsNew() const;
  // Whether the island is the first duplicate of its season in the registry's list.
  bool IsFirstInGroup(int groupId, int instanceId) const;
  // The player's rank in the duplicate, 0 for none yet.
  int MineRankValue(int instanceId) const;
  // The duplicate's tasks and score gifts as the server last sent them.
  const std::vector<Ref<protos::DuplicateItem>>& GetInstanceTaskList(int instanceId);
  const std::vector<Ref<protos::DuplicateGiftItem>>& GetInstanceGiftList(int instanceId);
  // The group ranking's data of the duplicate's current map; may ask the server for it.
  Ref<TimeLimitDuplicateAwardViewData> RequestGroupRankings(
      const Ref<LimitTimeActivity_ActivityData>& activityData);
  // The task face's data of the duplicate's current map; may ask the server for it.
  Ref<TimeLimitDuplicateAwardViewData> RequestTaskRewards(
      const Ref<LimitTimeActivity_ActivityData>& activityData);
  // Points at the next building of the island's score, once a factory of that kind has started.
  void TriggerIntegralBuildingGuide(int buildingCid);

  // What finishing each island pays, once. The main line keeps its rewards under activity 0 and
  // duplicate 0; a duplicate's run picks a group of the table, kept by the run's server id.
  void UpdateFinishData(const std::vector<Ref<protos::InstanceFinishRewardBean>>& rewards,
                        bool isLogin);
  void UpdateFinishData(const Ref<protos::InstanceFinishRewardBean>& bean);
  void UpdateFinishData(const protos::TrySendReward_S& response);
  // The reward groups of the runs, from a whole list of activities.
  void UpdateFinishData(const std::vector<Ref<protos::ActivityInfo>>& activityInfos);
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
  void OnNextCardPack();

 private:
  using Group = std::map<int, Ref<TimeLimitDuplicate_FinishReward>>;

  void LoadFinishRewards();
  // The server id of the running duplicate of the island's group; nothing when none runs.
  std::optional<int64_t> RunningActivityOf(const Instance_Data& instanceData) const;
  bool ChestWaitsIn(const Instance_Data& island) const;
  bool FinishedButUnpaid(const Instance_Data& island);
  std::optional<int> ProgressKey(const Instance_Data& instanceData) const;

  std::optional<std::map<int, Group>> _finishRewards;
  std::map<int64_t, std::map<int, Ref<protos::InstanceFinishRewardBean>>> _receivedRewardBeans;
  std::map<int, Ref<protos::FinishRewardBean>> _finishRewardBeans;
  std::map<int64_t, std::map<int, int>> _finishRewardGroupIds;
  std::map<int64_t, std::map<int, int>> _finishProgressIds;
  std::vector<Ref<protos::PhotoCardPackBean>> severDataCatch;
  Callback<> _onComplete;
};

}  // namespace thornvale
