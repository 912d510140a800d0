#pragma once

#include <map>
#include <vector>

#include "core/synced_data_module.h"
#include "engine/base/observable.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// One achievement: the levels claimed (its stars), the server's count towards the next, and what
// claiming the next gives.
class AchievementData : public RefCounted {
 public:
  explicit AchievementData(Ref<Achievement_event> row);

  int Id() const;
  int maxlevel() const { return static_cast<int>(Configs.size()); }
  int CurLevel() const { return _curLevel; }
  int CurCompletedCount() const { return _curCompletedCount; }
  bool IsMaxLevel() const { return _curLevel >= maxlevel(); }
  // At the last level, that of the last.
  int CurNeedCompletedCount() const;
  bool IsCanLevelUp() const {
    return !IsMaxLevel() && _curCompletedCount >= CurNeedCompletedCount();
  }
  // Of the level to claim next; empty at the last.
  std::map<int, int> RewardItem() const;
  std::map<CurrencyType, int> RewardCurrency() const;

  void UpdateData(int curLevel, int curCompleted);
  void Dispose() { UpdateData(0, 0); }

  const Ref<Achievement_event> Data;
  const std::vector<Ref<Achievement_data>> Configs;

 private:
  std::vector<AssetsEntry> NextReward() const;

  int _curLevel = 0;
  int _curCompletedCount = 0;
};
using IAchievementData = AchievementData;
using AchievementList = std::vector<Ref<IAchievementData>>;

// The player's achievements, counted by the server; the claimable ones first.
class AchievementModule : public SyncNetSystemDataModuleListGeneric<protos::Achievement> {
 public:
  void OnLoginCallBack() override { Fill(); }
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  const Observable<AchievementList>& AchievementDates() const { return _achievementDates; }
  Ref<IAchievementData> GetAchievementData(int id) const;
  int CurCompletedStarNum() const;
  int CurSumStarNum() const;
  // How many can be claimed now.
  int cancompleteNum() const;
  // False without a request for an unknown id, and false when refused; the levels come with the
  // server's update.
  Task<bool> Upgrade(int id);
  void Sort();

 protected:
  void UpdateData(const std::vector<Ref<protos::Achievement>>& records,
                  bool hasLoginSyncAllData) override;

 private:
  void Fill();

  Observable<AchievementList> _achievementDates;
  bool isInit = false;
};

}  // namespace thornvale
