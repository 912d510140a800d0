#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "activities/ranking/ranking_center_module.h"
#include "util/assets_entry.h"

namespace thornvale {

class IChampionImp;
class IChampionRankingData;

// One ranking list of an activity as the ranking panels show it: its rows, robots past what the
// server sent, the player's place and what each rank earns.
class IChampionRankingModule : public RefCounted {
 public:
  virtual ActivityType activityType() const = 0;
  virtual int GetRankingCount() const = 0;
  // A robot, with an error logged, for a row past the server's list.
  virtual Ref<IChampionRankingData> GetRankingData(int rankingIndex) const = 0;
  virtual RankingRecord GetRankingBean() const = 0;
  virtual RankingRecord GetRankingBean(int64_t userId) const = 0;
  // The player's row from 0; -1 without an own entry.
  virtual int GetRankingIndex() const = 0;
  virtual int GetRankingIndex(int64_t userId) const = 0;
  // -1 when none is recorded.
  virtual int GetLastRanking(int64_t userId) const = 0;
  virtual std::string GetRankingRewards(int rankingIndex) const = 0;
  virtual void ScrollChanged(bool scrolling) = 0;
};

// One row of such a list, with the rewards of its rank sorted into head frames, head icons and the
// rest.
class IChampionRankingData : public RefCounted {
 public:
  virtual Ref<IChampionRankingModule> module() const = 0;
  ActivityType activityType() const { return module()->activityType(); }
  virtual int64_t robotId() const = 0;
  virtual int64_t userId() const = 0;
  virtual std::string userName() const = 0;
  virtual int userHeadPhoto() const = 0;
  virtual int userHeadFrame() const = 0;
  virtual int level() const = 0;
  virtual int ranking() const = 0;
  virtual int totalNumber() const = 0;
  const std::vector<AssetsEntry>& rewards() const { return _rewards; }
  const std::vector<AssetsEntry>& icons() const { return _icons; }
  const std::vector<AssetsEntry>& frames() const { return _frames; }
  int lastRanking() const { return _lastRanking; }
  // Negative when the entry climbed.
  int rankLifting() const { return ranking() - lastRanking(); }
  // 0 fell, 1 stayed, 2 rose.
  int rankState() const;
  int rankingIndex() const { return ranking() - 1; }

 protected:
  void SortRewards(const std::string& rewardText);

  std::vector<AssetsEntry> _rewards, _icons, _frames;
  int _lastRanking = 0;
};

// The lists of a group day (the player's group) and of the final day (the season's total list).
template <class Bean>
class RankingModuleOf final : public IChampionRankingModule {
 public:
  explicit RankingModuleOf(ActivityType type = ActivityType::Unknow) : _activityType(type) {}

  void Set(ActivityType type) { _activityType = type; }
  ActivityType activityType() const override { return _activityType; }
  int GetRankingCount() const override;
  Ref<IChampionRankingData> GetRankingData(int rankingIndex) const override;
  RankingRecord GetRankingBean() const override;
  RankingRecord GetRankingBean(int64_t userId) const override;
  int GetRankingIndex() const override;
  int GetRankingIndex(int64_t userId) const override;
  int GetLastRanking(int64_t userId) const override;
  std::string GetRankingRewards(int rankingIndex) const override;
  void ScrollChanged(bool scrolling) override;

 private:
  std::vector<Ref<Bean>> Beans() const;
  Ref<Bean> Own() const;

  ActivityType _activityType;
};

using GroupRankingModule = RankingModuleOf<protos::PersonBean>;
using FinalRankingModule = RankingModuleOf<protos::RankingBean>;

template <class Bean>
class RankingDataOf final : public IChampionRankingData {
 public:
  RankingDataOf(Ref<IChampionRankingModule> module, Ref<Bean> bean);

  Ref<IChampionRankingModule> module() const override { return _module; }
  int64_t robotId() const override;
  int64_t userId() const override;
  std::string userName() const override;
  int userHeadPhoto() const override;
  int userHeadFrame() const override;
  int level() const override;
  int ranking() const override;
  int totalNumber() const override;

 private:
  Ref<IChampionRankingModule> _module;
  Ref<Bean> _bean;
};

using GroupRankingData = RankingDataOf<protos::PersonBean>;
using FinalRankingData = RankingDataOf<protos::RankingBean>;

// The makers of the list models and rows, and the reward helpers that the ranking views share.
namespace ChampionRanking {

Ref<IChampionRankingModule> Create(ActivityType activityType, bool isGroup);
// The record's kind decides the row's; null for none.
Ref<IChampionRankingData> Create(Ref<IChampionRankingModule> module, const RankingRecord& proto);
// An item reward as at most twenty pieces that add up to it, for the flight to the HUD.
std::vector<std::pair<int, int>> ToList(std::pair<int, int> tuple);
std::string GetIcon(const AssetsEntry& asset);
// The content of a box; empty for anything else.
std::string GetDesc(const AssetsEntry& asset);
std::string ToString2(const protos::PersonBean& bean);

}  // namespace ChampionRanking

}  // namespace thornvale
