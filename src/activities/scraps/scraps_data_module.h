/*
 * Declares the module behind IScrapsDataImpl: callers read papers, ids and open states through it
 * and send exchange and milestone requests, while the private handlers apply the replies.
 * paperDataDic is the state they share. The score and reward maps and the two id sets are indexes
 * over the tables, so lookups in them find nothing before SetUp has run.
 */
#pragma once

#include <deque>
#include <set>
#include <vector>

#include "activities/scraps/scraps_data.h"
#include "core/system_data_module.h"

namespace thornvale {

// Keeps one scraps paper for each island whose duplicate activity runs with a plain scraps group,
// asks the server for them, and applies the replies of the exchanges and milestones.
class ScrapsDataModule : public SystemDataModule, public IScrapsDataImpl {
 public:
  int GetInstanceIdByScoreDataId(int scoreDataId) const override;
  int GetInstanceIdByScoreRewardId(int scoreRewardId) const override;
  int GetGroupIdByInstanceId(int instanceId) const override;
  int GetThemeIdByInstanceId(int instanceId) const override;
  int GetInstanceIdByGroupId(int groupId) const override;
  int GetScrapsInstanceId(int scReplaceTbGroupId) const override;
  Ref<ScrapsPaperData> GetPaperData(int instanceId) const override;
  // Gives the live map, from which a state change or an activity list may erase papers, so
  // iterators must not be kept across events.
  const OrderedMap<int, Ref<ScrapsPaperData>>& GetPaperDataDic() const override {
    return paperDataDic;
  }
  Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError) const override;
  const std::vector<Ref<ScrapsPaper_ScoreData>>* GetScoreDataList(int groupId) const;
  const std::vector<Ref<ScrapsPaper_ScoreReward>>* GetRewardDataList(int groupId) const;
  void RequestPaperData(int groupId) { RequestPaperData(std::vector<int>{groupId}); }
  void RequestPaperData(const std::vector<int>& groupIds);
  void RequestGift(int giftId) override;
  void RequestReward(int rewardId) override;
  bool IsOpen(int instanceId) const override;
  bool IsUnlock(std::optional<int>* unlockLevel = nullptr) const override;
  bool IsRunning(int instanceId) const override;
  bool IsRunning(int itemId, int& instanceId) const override;
  bool IsDouble(int buildingCid) const override {
    return doubleBuildingCidList.contains(buildingCid);
  }
  bool IsScoreId(int scoreId) const override { return scoreIdList.contains(scoreId); }
  bool IsBattlePass(int groupId) const override;
  bool IsBattlePassBy(int instanceId) const override;
  bool IsBattlePassBy(const Ref<ActivityInfo>& activityInfo) const;
  std::pair<std::string, int> GetViewParam(int instanceId) const override;
  void OpenView(int instanceId) override;
  // Whether every gift of the island is exchanged and every milestone received.
  bool IsGetAllReward(int instanceId) const;

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 private:
  // Walks the whole registry; the overload below handles the one activity whose state changed.
  void RequestServerData();
  void RequestServerData(const ActivityInfo& activityInfo);
  bool IsPlainScraps(const ActivityInfo& activityInfo) const;
  // A null bean makes a paper without progress, to be filled by OnData.
  void Add(int instanceId, Ref<protos::ScrapsPaperDataBean> bean = nullptr);
  bool RemoveServerData(int instanceId);
  void OnData(const EventObject& event);
  void OnGift(const EventObject& event);
  void OnReward(const EventObject& event);
  void OnStateChange(const EventObject& event);

  // Keyed by island id, with at most one paper for each.
  OrderedMap<int, Ref<ScrapsPaperData>> paperDataDic;
  // Keyed by group id, as is the reward map.
  OrderedMap<int, std::vector<Ref<ScrapsPaper_ScoreData>>> scoreDataDic;
  OrderedMap<int, std::vector<Ref<ScrapsPaper_ScoreReward>>> rewardDataDic;
  // Building ids above 0 gathered from the themes, for IsDouble.
  std::set<int> doubleBuildingCidList;
  // The themes' PointID values, the same ids that papers keep as scrapsItemId.
  std::set<int> scoreIdList;
  // Clock time in seconds of the last data request; 0 lets the next one go at once.
  float lastPostTime = 0;
};

}  // namespace thornvale
