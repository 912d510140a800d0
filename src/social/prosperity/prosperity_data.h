#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/abstract_data_module.h"
#include "core/singleton.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

enum class ProsperityGainType { IncreaseProduction = 1, IncreaseSpeed = 2, IncreaseTimes = 3 };

// A building that prosperity reaches: a gift once it is reached, and tiers that make its gift
// building give more, sooner or more often as the score grows.
class ProsperityBuildInfo : public RefCounted {
 public:
  explicit ProsperityBuildInfo(Ref<Prosperity_data> tab) : tab(std::move(tab)) {}

  int GetTid() const;
  int GetProsperityBuildId() const;
  int GetRepairBuildId() const;
  int GetAchieveNum() const;
  const std::string& GetBannerIcon() const;
  const std::vector<Ref<Prosperity_data>>& GetEffectList() const { return effects; }
  void PushEffect(Ref<Prosperity_data> row) { effects.push_back(std::move(row)); }
  bool IsAchieved() const;
  bool IsCollected() const;
  bool AvailableForCollection() const { return IsAchieved() && !IsCollected(); }
  // What the tiers reached so far add, of one kind.
  int GetEffectVal(int gainType) const;
  // How far the score is from the first tier to the last: 0 before it, 1 at the last, beyond it
  // more.
  float GetEffectProgress() const;
  std::string GetEffectDesc(int gainType) const;

  const Ref<Prosperity_data> tab;

 private:
  std::vector<Ref<Prosperity_data>> effects;
};

// A prosperity score whose reward is collected once.
class ProsperityRankRewardInfo : public RefCounted {
 public:
  explicit ProsperityRankRewardInfo(Ref<Prosperity_RankData> tab) : tab(std::move(tab)) {}

  int GetTid() const;
  int GetTargetVal() const;
  bool IsCollect() const;
  bool CanCollect() const;
  std::vector<AssetsEntry> GetAssets() const;
  // The same, without the empty entries, for the tips.
  std::vector<AssetsEntry> GetAssetsT() const;

  const Ref<Prosperity_RankData> tab;
};

// The island's prosperity: the score, the buildings it reaches and their gifts, and the milestones.
class ProsperityData : public AbstractDataModule {
 public:
  bool IsUnlocked() const;
  // The score, the milestones and the gifts come with the player's records and the view's own
  // requests; there is nothing more to ask.
  void ReqAll() {}
  int GetProsperityNum() const;
  const std::vector<Ref<ProsperityBuildInfo>>& GetBuildAll() const { return buildInfos; }
  const std::vector<Ref<ProsperityRankRewardInfo>>& GetRankRewards() const {
    return rankRewardInfos;
  }
  Ref<ProsperityBuildInfo> GetBuildInfoByBuildId(int id) const;
  // Null when no building of the list stands for that building.
  Ref<ProsperityBuildInfo> GetByRepairBuildId(int id) const { return GetBuildInfoByBuildId(id); }
  bool IsBuildCollected(const ProsperityBuildInfo& build) const;
  bool IsRankRewardCollected(const ProsperityRankRewardInfo& reward) const;
  bool HasUnCollectedBuild() const;
  bool HasUnCollectedRankReward() const;
  bool HasRedNotice() const;
  float GetRankProgress() const;
  // The building that the view centres on: the first with a gift waiting, else the last reached
  // one of those reached from the first on; -1 when not even the first is reached.
  int GetFocusIndex() const;
  int GetFocusIndex(int prosperityBuildId) const;
  // Whether the building is one of those that prosperity unlocks.
  bool IsProsperityBuild(int buildLockId) const;
  // How many of that building the prosperity reached allows.
  int GetProsperityBuildMaxCount(int buildingId) const;

  void ReqGetProsperData();
  void ReqGetProsperGift(Ref<ProsperityBuildInfo> build);
  void ReqGetRankReward(Ref<ProsperityRankRewardInfo> reward);
  void ReqRankList(Callback<> onFinish);
  void SyncMsgRankReward(const Ref<protos::UserProsperRankBean>& bean, bool force);
  void MsgSyncGetProsperGiftData(const protos::getProsperGiftData_S& reply);

 protected:
  void OnInitialize() override;

 private:
  std::vector<Ref<ProsperityBuildInfo>> buildInfos;
  std::vector<Ref<ProsperityRankRewardInfo>> rankRewardInfos;
  std::set<int> collectedBuilds;
  std::set<int> collectedRankRewards;
  // Claims on their way to the server: gifts by building row, milestones by the negative row.
  std::set<int> claiming;
  int prosperNum = 0;
};

// The gift buildings by building id, for the texts of prosperity's effects.
class BuildingGiftCfg : public Singleton<BuildingGiftCfg> {
 public:
  BuildingGiftCfg();
  // Throws for an id with no rows.
  std::vector<Ref<BuildingGift_MainCity>> GetListByMainCityId(int id) const;

 private:
  std::map<int, std::vector<Ref<BuildingGift_MainCity>>> dicMainCity;
};

}  // namespace thornvale
