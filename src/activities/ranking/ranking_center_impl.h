/*
 * Declares the class that holds the current ranking season and answers the rest of the game about
 * it through IRankingCenterModule. Server activity lists enter through SetActivityTypes and are
 * kept per season, while a repeating timer follows the day that is on show. The season id, the
 * list of days and today's type and state are shared by these paths, so they have to change
 * together. The query methods are const and leave that state alone.
 */
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "activities/ranking/ranking_center_module.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

// These types appear below only as template arguments of Injected or, for EventObject, behind a
// reference, so their full headers can stay out of this one.
class IChampionImp;
class ILimitTimeActivityImp;
class ISdkService;
class IUserDataModule;
struct EventObject;

// The ranking center: groups the server's ranking activities into seasons, follows today's day
// of the current one once a second, and announces each change with RefreshRankingCenterUI.
class RankingCenterImpl : public SystemDataModule, public IRankingCenterModule {
 public:
  // The period of the type timer, in seconds.
  static constexpr float _typeInterval = 1.0f;

  std::vector<Ref<Champion_Ranking>> QueryChampion_Rankings() const override;
  Ref<Champion_Ranking> QueryChampion_Ranking(int activityType) const override;
  Ref<Champion_Data> QueryChampion_Data(int activityType) const override;
  Ref<Champion_Data> FinalChampion_Data() const override;
  std::vector<Ref<Champion_TimeLimit>> QueryChampion_TimeLimits(int activityType,
                                                                int groupid) const override;
  std::vector<Ref<ActivityIntegral_Integral>> QueryActivityIntegral_Integrals(
      int activityType) const override;
  std::vector<Ref<ActivityIntegral_Exchange>> QueryActivityIntegral_Exchanges(
      int activityType) const override;

  int seasonId() const override { return _seasonId; }
  // Hands out the member itself, not a copy. A caller that keeps the reference or iterates over it
  // while the season changes would see the list altered under it, so copy it first in that case.
  const std::vector<ActivityType>& activityTypes() const override { return _activityTypes; }

  using IRankingCenterModule::GetActivityState;
  // Declaring this override would hide the interface's int overload for callers that hold this
  // class; the using-declaration above keeps it visible. That overload casts its number and ends
  // here through the virtual call.
  ActivityState GetActivityState(ActivityType type) const override;
  ActivityType GetRunningActivityType() const override;
  ActivityType GetTodayActivityType() const override;
  ActivityType GetFishingActivityType() const override;
  bool IsFishingActivityStarting() const override;
  ActivityType GetFinalActivityType() const override;
  int GetLastRanking(ActivityType type, int64_t userId, int lastRanking) const override;
  bool IsRankingActivity(ActivityType type) const override;
  bool IsGroupRankingActivity(ActivityType type) const override;
  bool IsFinalRankingActivity(ActivityType type) const override;
  RankingActivityType GetRankingActivityType(ActivityType type) const override;

  Ref<protos::PersonBean> NewSelfBean(bool group) const override;
  Ref<protos::ChampionShips> NewSelfChampionShips(int activityType) const override;
  // The result is a variant, so check which alternative it holds before reading it: std::get
  // throws on the wrong one.
  RankingRecord NewRobotBean(ActivityType type, int ranking) const override;
  Ref<Champion_TimeLimit> NewChampion_TimeLimit(const Champion_TimeLimit& timeLimit,
                                                int level) const override;

  bool IsFirst() const override;
  void FirstOpen() override;
  bool IsFirst(int activityType) const override;
  void FirstOpen(int activityType) override;

  bool IsOpen() const override;
  int GetRedNum() const override;
  int GetRedNum(int activityType) const override;
  int GetRankingNumber(int activityType, bool group) const override;
  int GetRankingDayIndex(ActivityType type) const override;
  void RequestScoreExchange(int exchangeId) override;

  int GetBuildingState() const override;
  int GetBuildingSpineClip() const override;
  // The building's red tip passes this number on unchanged and its tap handler opens the exchange
  // view from 1 upwards, so a change to the scale affects both.
  int GetBuildingPopupState() const override;

  void DropScore(ActivityType type, int itemId, int score, Vec2 screenOriginPos,
                 PosType posType) override;
  void DropScore(int activityType, int score) override;

  void SaveOldRankData(const IChampionRankingModule& rankingModule) override;
  std::optional<RankingOldData> ReadOldRankData(int activityType) const override;

  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;

  // Groups a server list into seasons and re-checks at once.
  void SetActivityTypes(const std::vector<Ref<protos::ActivityInfo>>& list);

 private:
  void OnLogin(const EventObject& event);
  void OnAllActivity(const EventObject& event);
  void OnRewardBuy(const EventObject& event);
  void OnPayFailed();
  void OnItemChanged();

  void OpenTypeTimer();
  void OnTypeTimer();
  void RefreshActivityTypes();
  // The records come by reference; if they live in _activityInfos, that entry must stay in place
  // until the call returns.
  void EnterSeason(int seasonId, const std::vector<Ref<protos::ActivityInfo>>& records);
  void EndSeason();
  void PublishToday();
  Ref<protos::ActivityInfo> ServerRecord(ActivityType type) const;
  bool AnyDayAnimated(bool runningOnly) const;
  // The stored flags' keys.
  std::string SeasonKey() const;
  std::string DayKey(int activityType) const;
  int ActivityServerId(ActivityType type) const;

  Injected<ILimitTimeActivityImp> _limitTimeImp;
  Injected<IChampionImp> _championImp;
  Injected<ISdkService> _sdkServer;
  Injected<IUserDataModule> _userModule;

  // Zero means no season, and _activityTypes is then empty, as the interface promises to callers
  // of both getters.
  int _seasonId = 0;
  std::vector<ActivityType> _activityTypes;
  // Type and state start as the pair for no day, Unknow and Close, which holds until a day is
  // found.
  ActivityType _todayType = ActivityType::Unknow;
  ActivityState _todayState = ActivityState::Close;
  int _typeTimerId = 0;
  // Seasons in the order in which their first record came, each by start time.
  OrderedMap<int, std::vector<Ref<protos::ActivityInfo>>> _activityInfos;
  std::deque<int> _removeQueue;
  // Const queries cannot use operator[] on these maps, because it inserts missing keys; look up
  // with find and return an empty list when there is no entry.
  std::map<int, std::vector<Ref<ActivityIntegral_Exchange>>> _exchangeBeans;
  std::map<int, std::vector<Ref<ActivityIntegral_Integral>>> _integralBeans;
};

}  // namespace thornvale
