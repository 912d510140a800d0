#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

// A row of Champion_Data as the ranking views read it: the tiers of a group ranking, tier i
// covering the ranks RankUp[i] to RankDown[i] and paying RewardLst[i].
struct ChampionData {
  int Type = 0;
  std::string Title;
  std::vector<std::string> ImageUrl, GroupName;
  std::vector<std::string> RewardLst;
  std::vector<int> RankUp, RankDown;

  // Throws std::invalid_argument naming "RankGroup" for a tier that is not two numbers.
  static ChampionData From(const Champion_Data& row);
  // The reward text of the tier that a 1-based rank falls in; the first tier's below them all,
  // and empty without tiers.
  std::string RewardOfRank(int ranking) const;
};

// The ranks that the player last saw in a group ranking of one type, for one activity instance.
class RecordRank : public RefCounted {
 public:
  RecordRank(int acttype, int actid) : ActType(acttype), ActId(actid) {}

  int ActType = 0;
  int ActId = 0;
  const std::map<int64_t, int>& OldRankInfoDic() const { return _oldRankInfoDic; }
  const std::map<int64_t, int>& NewRankInfoDic() const { return _newRankInfoDic; }

  void CleanData();
  void SetNewData(int64_t uid, int rank) { _newRankInfoDic[uid] = rank; }
  void SetOldData(int64_t uid, int rank) { _oldRankInfoDic[uid] = rank; }
  // -1 for a user never stored.
  int GetOldData(int64_t uid) const;
  std::string ToSaveName() const { return "RecordRankActivity" + std::to_string(ActType); }
  // The stored record's ranks become the old ones; nothing changes when none is stored.
  void ReadData();
  // The latest ranks become the old ones, and are stored.
  void SaveData();

 private:
  std::map<int64_t, int> _oldRankInfoDic, _newRankInfoDic;
};

// The kinds of ranking that the instruction pages explain.
enum class ActivityRankType {
  ActProduce = 0,
  ActHomeLike = 1,
  ActPlant = 2,
  ActOrder = 3,
  ActShipOrder = 4,
  ProsperityFund = 5
};

// The champion rankings, kept per activity type: the total and group lists with the player's own
// entries, and the standing that the server pushes. A type of -1 in the reads marked so stands for
// the type of the last list reply taken, whoever asked for it.
class IChampionImp {
 public:
  virtual ~IChampionImp() = default;

  // 0 when absent; -1 is not mapped.
  virtual int ChampionMyScore(ActivityType activityType) const = 0;
  virtual int ChampionMyRank(ActivityType activityType) const = 0;
  // -1 maps; null when absent.
  virtual Ref<protos::RankingBean> GetChampionMineInfo(ActivityType activityType) const = 0;
  virtual Ref<protos::PersonBean> GetChampionMineGroupInfo(ActivityType activityType) const = 0;
  // -1 is not mapped.
  virtual Ref<RecordRank> GetRecordRank(ActivityType activityType) const = 0;
  // Ask for the lists, at most once in ten seconds a type while they are held.
  virtual void ReqRanking(ActivityType activityType) = 0;
  virtual void ReqGroup(ActivityType activityType) = 0;
  // Whether the type's lists were asked for less than ten seconds ago, so that a request of a
  // list held now is held back. A request held back makes the type the current one, as its reply
  // would.
  virtual bool WaitsForRefresh(ActivityType activityType) const = 0;
  // An empty record for a type without a row.
  virtual thornvale::ChampionData ChampionData(ActivityType activityType) const = 0;
  // New empty lists when absent.
  virtual std::vector<Ref<protos::RankingBean>> ChampionRank(ActivityType activityType) const = 0;
  bool HasFinalRank(ActivityType activityType) const { return !ChampionRank(activityType).empty(); }
  virtual std::vector<Ref<protos::PersonBean>> ChampionGroupRank(
      ActivityType activityType) const = 0;
  bool HasGroupRank(ActivityType activityType) const {
    return !ChampionGroupRank(activityType).empty();
  }
  virtual void OnActivityClose(ActivityType activityType) = 0;
  // The player's standing of that type; null when the server sent none.
  virtual Ref<protos::ChampionShips> ChampionMyRankInfo(ActivityType activityType) const = 0;
  bool CanGetGift(ActivityType activityType) const;
  // Entries of one kind and id summed, into new entries: the given ones stay as they are.
  virtual std::vector<Ref<protos::Assets>> MergeAsset(
      const std::vector<Ref<protos::Assets>>& assetList) const = 0;
  virtual void ClearRewardInfo(ActivityType activityType) = 0;
};

}  // namespace thornvale
