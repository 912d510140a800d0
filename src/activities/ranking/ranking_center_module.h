#pragma once

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "core/prelude.h"
#include "engine/base/named_enum.h"
#include "protos/fwd.h"
#include "services/activities/activity_type.h"
#include "tables/fwd.h"

namespace thornvale {

enum class PosType;
class IChampionRankingModule;

// What a day of a season is: one of the group rankings, or the final one that ends it.
ENGINE_ENUM(RankingActivityType, Unknow = 0, Group = 1, Final = 2);

// A row of a ranking list: a group entry, a final entry, or none.
using RankingRecord =
    std::variant<std::monostate, Ref<protos::PersonBean>, Ref<protos::RankingBean>>;

// The player's rank and points when a ranking list was last shown, for the activity instance
// whose server id (`icon`) it names. One record serves every activity.
struct RankingOldData {
  int ActivityId = 0;
  int Raking = 0;
  int Score = 0;

  RankingOldData() = default;
  RankingOldData(int actid, int ranking, int score)
      : ActivityId(actid), Raking(ranking), Score(score) {}
  Ref<protos::PersonBean> CreateNewPersonBean() const;

  void Fields(auto& visit) {
    visit("ActivityId", ActivityId);
    visit("Raking", Raking);
    visit("Score", Score);
  }
};

// The ranking seasons: the server's ranking activities of one season id run one a day, every day
// but the last a group ranking and the last the final one. It also answers the ranking tables, the
// island's ranking building, and flies the points that the player earns to the HUD.
class IRankingCenterModule {
 public:
  virtual ~IRankingCenterModule() = default;

  // The ranking center's tabs, by their display order.
  virtual std::vector<Ref<Champion_Ranking>> QueryChampion_Rankings() const = 0;
  virtual Ref<Champion_Ranking> QueryChampion_Ranking(int activityType) const = 0;
  virtual Ref<Champion_Data> QueryChampion_Data(int activityType) const = 0;
  // The row of the season's last day; null without a season.
  virtual Ref<Champion_Data> FinalChampion_Data() const = 0;
  // The milestones of a type by level: a group id above 0 keeps that group, 0 all, below 0 none.
  virtual std::vector<Ref<Champion_TimeLimit>> QueryChampion_TimeLimits(int activityType,
                                                                        int groupid) const = 0;
  // Empty when the type has none.
  virtual std::vector<Ref<ActivityIntegral_Integral>> QueryActivityIntegral_Integrals(
      int activityType) const = 0;
  virtual std::vector<Ref<ActivityIntegral_Exchange>> QueryActivityIntegral_Exchanges(
      int activityType) const = 0;

  // 0 without a season.
  virtual int seasonId() const = 0;
  // The season's days in start order; empty without a season.
  virtual const std::vector<ActivityType>& activityTypes() const = 0;

  // The registry's phase of the type, also while the player has not unlocked it.
  virtual ActivityState GetActivityState(ActivityType type) const = 0;
  ActivityState GetActivityState(int type) const {
    return GetActivityState(static_cast<ActivityType>(type));
  }
  // The day that runs (start to end), and the day shown (start to show time); Unknow for none.
  virtual ActivityType GetRunningActivityType() const = 0;
  bool IsRunningActivityType(ActivityType type) const { return type == GetRunningActivityType(); }
  virtual ActivityType GetTodayActivityType() const = 0;
  bool IsTodayActivityType(ActivityType type) const { return type == GetTodayActivityType(); }
  virtual ActivityType GetFishingActivityType() const = 0;
  virtual bool IsFishingActivityStarting() const = 0;
  virtual ActivityType GetFinalActivityType() const = 0;
  int GetGroupId() const { return 1; }
  // The user's rank as the player last saw it in that group ranking; lastRanking for none.
  virtual int GetLastRanking(ActivityType type, int64_t userId, int lastRanking) const = 0;
  virtual bool IsRankingActivity(ActivityType type) const = 0;
  // True also for a type outside the season, while there is one.
  virtual bool IsGroupRankingActivity(ActivityType type) const = 0;
  virtual bool IsFinalRankingActivity(ActivityType type) const = 0;
  virtual RankingActivityType GetRankingActivityType(ActivityType type) const = 0;

  // Records to stand in for the player or for a robot in a list.
  virtual Ref<protos::PersonBean> NewSelfBean(bool group) const = 0;
  virtual Ref<protos::ChampionShips> NewSelfChampionShips(int activityType) const = 0;
  // A final entry on the season's last day, else a group entry.
  virtual RankingRecord NewRobotBean(ActivityType type, int ranking) const = 0;
  virtual Ref<Champion_TimeLimit> NewChampion_TimeLimit(const Champion_TimeLimit& timeLimit,
                                                        int level) const = 0;

  // Whether the season's view, or a day's page, is opened for the first time.
  virtual bool IsFirst() const = 0;
  virtual void FirstOpen() = 0;
  virtual bool IsFirst(int activityType) const = 0;
  virtual void FirstOpen(int activityType) = 0;

  // A season runs for this player.
  virtual bool IsOpen() const = 0;
  // The days, or whether that day, have a gift to collect.
  virtual int GetRedNum() const = 0;
  virtual int GetRedNum(int activityType) const = 0;
  // The rows of a group list, or of the final list.
  virtual int GetRankingNumber(int activityType, bool group) const = 0;
  // The day's place in the season from 0; -1 outside it.
  virtual int GetRankingDayIndex(ActivityType type) const = 0;
  virtual void RequestScoreExchange(int exchangeId) = 0;

  // The island's ranking building: 0 with nothing to show, else 1 or 2 when it is animated.
  virtual int GetBuildingState() const = 0;
  // Which idle clip it plays: 2 while a day of the season is animated.
  virtual int GetBuildingSpineClip() const = 0;
  // 0 without exchanges today, 2 when the player can pay for one, else 1.
  virtual int GetBuildingPopupState() const = 0;

  // Points of that activity earned at a place on the screen or in the world.
  virtual void DropScore(ActivityType type, int itemId, int score, Vec2 screenOriginPos,
                         PosType posType) = 0;
  // Points of that activity earned, flown to the HUD's ranking icon.
  virtual void DropScore(int activityType, int score) = 0;

  // The player's own entry of a group list, kept for the next showing to compare with.
  virtual void SaveOldRankData(const IChampionRankingModule& rankingModule) = 0;
  // Null unless it was saved for the activity instance now running of the type.
  virtual std::optional<RankingOldData> ReadOldRankData(int activityType) const = 0;
};

}  // namespace thornvale
