#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/ScrapsPaper.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

class ActivityInfo;

// The scraps paper of one island instance: the chain of gifts exchanged for its scraps item, and
// the milestones that the number of exchanges opens.
class ScrapsPaperData : public RefCounted {
 public:
  ScrapsPaperData(int instanceId, Ref<protos::ScrapsPaperDataBean> bean);

  int instanceId = 0;
  int scrapsItemId = 0;  // The paper that the island's clearings drop.
  Ref<ActivityInfo> activityInfo;
  Ref<protos::ScrapsPaperDataBean> paperBean;  // The server's record; its default before a reply.
  int getMaxGiftIndex = 0;                     // The exchanges made.
  int rewardTriple = 1;                        // The multiplier bought; 1 without one.
  Ref<ScrapsPaper_Config> configData;
  Ref<ScrapsPaper_ThemeConfig> themeData;
  Ref<ScrapsPaper_ScoreData> curGiftData;  // The gift to exchange next; none once all are.
  // The three gift cards: the current gift and the next two; an entry may be empty.
  std::vector<Ref<ScrapsPaper_ScoreData>> uigiftDataList;
  std::vector<Ref<ScrapsPaper_ScoreReward>> scoreRewardDataList;
  // The rewards of every gift not yet exchanged, in chain order.
  std::vector<std::string> mAllRewardItemList;

  // The milestones received: the server record's own list.
  std::vector<int>& getrewardIdList();
  const std::vector<int>& getrewardIdList() const;

  void InitSeverData();
  // A gift is left, or a milestone not yet received.
  bool IsNotMax() const;
  // A milestone that the exchanges have opened waits to be received.
  bool IsPlayEffect() const;
  void RefreshRewardTriple(int triple);
  // The exchange of that gift went through: the window moves on by one.
  void RefreshCurGiftData(int getGiftId);
  // False when the milestone was received already.
  bool RefreshRewardId(int rewardId);
  const std::vector<std::string>& GetThemeActivityItem() const { return mAllRewardItemList; }

 private:
  void InitCurGiftData(int lastGiftId);
  int Step(int fromId);
};

namespace ScrapsConst {
// A gift's rewards on that island, with the replacements of its activity and of its group.
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreData& step, int instanceId);
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreData& step,
                                            const ScrapsPaper_Config* config, int instanceId);
// A milestone's rewards, with the replacements of the open activities and of its group.
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreReward& milestone);
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_ScoreReward& milestone,
                                            const ScrapsPaper_Config* config);
// A level's paid or free reward text, in the columns of the running pass's variant.
const std::string& RewardText(const ScrapsPaper_BpData& level, bool pay);
// A level of a scraps pass: its paid or free rewards, in the columns of the pass's variant.
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_BpData& level, bool pay);
std::vector<AssetsEntry> CovertToMultAssets(const ScrapsPaper_BpData& level,
                                            const ScrapsPaper_BpConfig* config, bool pay);
bool ContainsItemId(const ScrapsPaper_ScoreReward& milestone, int itemId);
// Whether the level's reward holds its pass's placeholder item.
bool ContainsItemId(const ScrapsPaper_BpData& level, bool pay);
std::string GetRewardIcon(const ScrapsPaper_BpData* level, bool pay);
// The island whose gifts still to come offer the placeholder of that replacement group; 0 for none.
int GetInstanceIdByReplaceId(int replaceId);
std::vector<Ref<LimitTimeActivity_ChangeBg>> GetBgList(const ScrapsPaper_ThemeConfig& theme);
}  // namespace ScrapsConst

// The scraps papers of the running island instances. Features other than the paper itself reach
// it through this.
class IScrapsDataImpl {
 public:
  virtual ~IScrapsDataImpl() = default;

  virtual int GetInstanceIdByScoreDataId(int scoreDataId) const = 0;
  virtual int GetInstanceIdByScoreRewardId(int scoreRewardId) const = 0;
  // The gift group of the island's running activity; 0 for none.
  virtual int GetGroupIdByInstanceId(int instanceId) const = 0;
  virtual int GetThemeIdByInstanceId(int instanceId) const = 0;
  virtual int GetInstanceIdByGroupId(int groupId) const = 0;
  // The island whose scraps a feature should lead to.
  virtual int GetScrapsInstanceId(int scReplaceTbGroupId) const = 0;
  // 0 asks for the current scraps island.
  virtual Ref<ScrapsPaperData> GetPaperData(int instanceId) const = 0;
  // Every paper, by its island.
  virtual const OrderedMap<int, Ref<ScrapsPaperData>>& GetPaperDataDic() const = 0;
  virtual Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError) const = 0;
  virtual void RequestGift(int giftId) = 0;
  virtual void RequestReward(int rewardId) = 0;
  virtual bool IsOpen(int instanceId) const = 0;
  virtual bool IsUnlock(std::optional<int>* unlockLevel = nullptr) const = 0;
  // Whether the scraps paper activity of that island runs (0: any).
  virtual bool IsRunning(int instanceId) const = 0;
  // Whether a milestone of a running paper gives the item, and on which island.
  virtual bool IsRunning(int itemId, int& instanceId) const = 0;
  virtual bool IsDouble(int buildingCid) const = 0;
  virtual bool IsScoreId(int scoreId) const = 0;
  virtual bool IsBattlePass(int groupId) const = 0;
  virtual bool IsBattlePassBy(int instanceId) const = 0;
  // The view that shows the island's papers, and its argument; no key without an activity.
  virtual std::pair<std::string, int> GetViewParam(int instanceId) const = 0;
  virtual void OpenView(int instanceId) = 0;
};

}  // namespace thornvale
