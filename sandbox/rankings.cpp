// The ranking seasons: activities of the schedule that share a season id run one a day. Board
// orders, harvests, fish landed (on a fishing day or a seafood day), energy gained and the ranking
// building's exchanges earn the running day's points. Beside the seasons a produce day ranks the
// goods collected and a visiting week the likes given. The player stands in a group of robots, each
// day's milestones pay once, and once a day has ended its rank reward waits to be claimed, once. An
// island championship of its own season counts the board orders too, and its reward can also be
// claimed with a purchase.
#include "sandbox/rankings.h"

#include <algorithm>

#include "protos/activity.h"
#include "protos/login.h"
#include "protos/login_data.h"
#include "protos/ranking.h"
#include "sandbox/activities.h"
#include "sandbox/duplicates.h"
#include "sandbox/fishing.h"
#include "sandbox/purchases.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/scura.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityGroup.h"
#include "tables/ActivityIntegral.h"
#include "tables/Champion.h"
#include "tables/LimitTimeActivity.h"
#include "tables/Robot.h"

namespace sandbox {
namespace {

constexpr int kScura = 1;
constexpr int kBoatChampion = 7;
constexpr int kAnglingChampion = 9;
constexpr int kFishingActivity = 47;
constexpr int kHarvestDay = 11;
constexpr int kProduceDay = 12;
constexpr int kHomeLike = 18;
constexpr int kLuckyDay = 32;
constexpr int kSeafoodDay = 29;
constexpr int kIslandMaster = 25;
// The island championship's extra claim, sold with its rank reward.
constexpr int kIslandMasterExtra = 2501;
// The points of one like.
constexpr int kLikePoints = 1801;
// The points of one fish landed, on a fishing day and on a seafood day.
constexpr int kFishPoints = 901;
constexpr int kSeafoodPoints = 2901;
// The points of one energy gained.
constexpr int kEnergyPoints = 3201;
// The points of one board order.
constexpr int kBoardOrderPoints = 1001;
// The ranking building, and the free ground of the home island where it stands.
constexpr int kMagicPot = 51033165;
constexpr int kMagicPotX = 36;
constexpr int kMagicPotY = 149;

using Day = Ref<protos::ActivityInfo>;

std::vector<Day> SeasonDays(Player& player) {
  std::vector<Day> days = AllActivities(player);
  std::erase_if(days, [](const Day& day) { return day->seasonId <= 0; });
  std::ranges::stable_sort(days, {}, &protos::ActivityInfo::startTime);
  return days;
}

// The season days, and the rankings that run beside them.
std::vector<Day> RankedDays(Player& player) {
  std::vector<Day> days = AllActivities(player);
  std::erase_if(
      days, [](const Day& day) { return day->seasonId <= 0 && !IsChampionDay(day->activityType); });
  std::ranges::stable_sort(days, {}, &protos::ActivityInfo::startTime);
  return days;
}

// A ranking opens with the era, as the client counts its opening.
bool Unlocked(Player& player, int type) {
  const auto row = player.FindRow<thornvale::LimitTimeActivity_LimitTime>(type);
  return !row || Profile(player).ageLevel >= row->UnLockLv;
}

// A day runs from its exact start, as the client's ranking center counts it: in milliseconds, once
// a second, so it never takes a day for begun before then.
Day RunningDay(Player& player, int type) {
  for (const Day& day : RankedDays(player)) {
    if (day->activityType == type && day->startTime <= player.Now() && player.Now() < day->endTime)
      return Unlocked(player, type) ? day : nullptr;
  }
  return nullptr;
}

// The day of that type that runs or, once it has ended, was the last of its type to run.
Day LatestDay(Player& player, int type) {
  Day latest;
  for (const Day& day : RankedDays(player)) {
    if (day->activityType == type && day->startTime <= player.Now()) latest = day;
  }
  return latest;
}

int ScoreOf(Player& player, const Day& day) {
  const auto& scores = player.Part<Rankings>().scores;
  const auto found = scores.find(day->icon);
  return found == scores.end() ? 0 : found->second;
}

// A robot climbs from its least points at the day's start to those of its range at the end.
int RobotScore(Player& player, const thornvale::Robot_Ranking& robot, const Day& day) {
  const int most = std::max(robot.Min, std::atoi(robot.Range.c_str()));
  const int64_t length = std::max<int64_t>(day->endTime - day->startTime, 1);
  const int64_t gone = std::clamp<int64_t>(player.Now() - day->startTime, 0, length);
  return robot.Min + static_cast<int>((most - robot.Min) * gone / length);
}

// The player and the robots of the type, best first.
template <class Bean>
std::vector<Ref<Bean>> Board(Player& player, const Day& day) {
  std::vector<Ref<Bean>> board;
  const protos::User& profile = Profile(player);
  board.push_back(Entry<Bean>(player.Uid(), profile.name, profile.level, profile.icon,
                              profile.iconB, ScoreOf(player, day)));
  for (const auto& ranked : player.Rows<thornvale::Robot_Ranking>()) {
    if (ranked->Type != day->activityType) continue;
    const auto robot = player.FindRow<thornvale::Robot_Robot>(ranked->RobotId);
    if (!robot) continue;
    auto entry = Entry<Bean>(0, robot->Name, robot->Level, robot->Icon, robot->Frame,
                             RobotScore(player, *ranked, day));
    entry->robotId = robot->Id;
    board.push_back(entry);
  }
  RankByTotal(board);
  return board;
}

template <class Bean>
Ref<Bean> Own(Player& player, const std::vector<Ref<Bean>>& board) {
  for (const auto& entry : board) {
    if (entry->userId == player.Uid()) return entry;
  }
  return nullptr;
}

int OwnRank(Player& player, const Day& day) {
  return Own(player, Board<protos::PersonBean>(player, day))->ranking;
}

// The tier of Champion_Data's reward list that a rank falls in.
std::string RankReward(Player& player, int type, int ranking) {
  for (const auto& row : player.Rows<thornvale::Champion_Data>()) {
    if (row->Type != type) continue;
    std::vector<std::string> rewards, tiers;
    for (size_t from = 0, to; from <= row->GroupReward.size(); from = to + 1) {
      to = std::min(row->GroupReward.find(';', from), row->GroupReward.size());
      rewards.push_back(row->GroupReward.substr(from, to - from));
    }
    for (size_t from = 0, to; from <= row->RankGroup.size(); from = to + 1) {
      to = std::min(row->RankGroup.find('|', from), row->RankGroup.size());
      tiers.push_back(row->RankGroup.substr(from, to - from));
    }
    for (size_t tier = std::min(tiers.size(), rewards.size()); tier-- > 0;) {
      if (std::atoi(tiers[tier].c_str()) <= ranking) return rewards[tier];
    }
    return rewards.empty() ? "" : rewards.front();
  }
  return "";
}

// The day's standing; the milestones crossed since the last payment are granted and listed once.
Ref<protos::ChampionShips> Standing(Player& player, const Day& day) {
  Rankings& rankings = player.Part<Rankings>();
  const int score = ScoreOf(player, day);
  int& paidUpTo = rankings.paidUpTo[day->icon];
  const auto ships = MakeRef<protos::ChampionShips>();
  ships->type = day->activityType;
  ships->score = score;
  ships->ranking = OwnRank(player, day);
  ships->lastGetScore = paidUpTo;
  Assets paid;
  for (const auto& milestone : player.Rows<thornvale::Champion_TimeLimit>()) {
    if (milestone->Type != day->activityType) continue;
    if (paidUpTo < milestone->Experience && milestone->Experience <= score) {
      for (const Asset& asset : ParseAssets(milestone->RewardItemTeam)) paid.push_back(asset);
    }
  }
  if (!paid.empty()) {
    Grant(player, paid);
    ships->reward = ToMessages(paid);
    ships->isHaveGift = true;
  }
  paidUpTo = score;
  return ships;
}

void Report(Player& player, const Day& day) {
  player.updates->championship.push_back(Standing(player, day));
}

// The client flies these points itself, so the standing says nothing of them.
void Earn(Player& player, int type, int points) {
  const Day day = RunningDay(player, type);
  if (!day || points <= 0) return;
  player.Part<Rankings>().scores[day->icon] += points;
  Report(player, day);
}

void OnOrderFilled(Player& player, OrderFilled&) {
  if (const auto row = player.FindRow<thornvale::ActivityIntegral_Integral>(kBoardOrderPoints)) {
    Earn(player, kBoatChampion, row->Integral);
    Earn(player, kIslandMaster, row->Integral);
  }
}

void OnReaped(Player& player, CropReaped& reaped) {
  for (const auto& row : player.Rows<thornvale::ActivityIntegral_Integral>()) {
    if (row->ActivityId == kHarvestDay && row->ItemId == reaped.cropCid)
      return Earn(player, kHarvestDay, row->Integral);
  }
}

void OnGoodsCollected(Player& player, GoodsCollected& collected) {
  for (const auto& row : player.Rows<thornvale::ActivityIntegral_Integral>()) {
    if (row->ActivityId == kProduceDay && row->ItemId == collected.itemId)
      return Earn(player, kProduceDay, row->Integral * collected.count);
  }
}

void OnFishLanded(Player& player, FishLanded&) {
  if (const auto row = player.FindRow<thornvale::ActivityIntegral_Integral>(kFishPoints))
    Earn(player, kAnglingChampion, row->Integral);
  if (const auto row = player.FindRow<thornvale::ActivityIntegral_Integral>(kSeafoodPoints))
    Earn(player, kSeafoodDay, row->Integral);
}

// Every energy gained on a lucky day earns its points.
void OnEnergyGained(Player& player, AssetChanged& changed) {
  const Asset& gain = changed.change;
  if (gain.kind != kCurrencyAsset || gain.cid != kEnergy || gain.num <= 0) return;
  if (const auto row = player.FindRow<thornvale::ActivityIntegral_Integral>(kEnergyPoints))
    Earn(player, kLuckyDay, row->Integral * gain.num);
}

void OnLikeGiven(Player& player, LikeGiven&) {
  if (const auto row = player.FindRow<thornvale::ActivityIntegral_Integral>(kLikePoints))
    Earn(player, kHomeLike, row->Integral);
}

// The rewards of the days that have ended with points, until claimed.
std::vector<Ref<protos::ActivityReward>> Waiting(Player& player) {
  std::vector<Ref<protos::ActivityReward>> waiting;
  const Rankings& rankings = player.Part<Rankings>();
  for (const Day& day : RankedDays(player)) {
    if (day->endTime > player.Now() || rankings.claimed.contains(day->icon)) continue;
    const int score = ScoreOf(player, day);
    if (score <= 0) continue;
    const auto reward = MakeRef<protos::ActivityReward>();
    reward->activity_type = day->activityType;
    reward->batch = day->icon;
    reward->is_group = 1;
    reward->ranking = OwnRank(player, day);
    reward->reward = RankReward(player, day->activityType, reward->ranking);
    reward->score = score;
    reward->seasonId = day->seasonId;
    const auto board = Board<protos::PersonBean>(player, day);
    reward->firstPerson = board.front();
    waiting.push_back(reward);
  }
  return waiting;
}

// The home island gets the ranking building once the player can take part in a season.
void RaiseTheRankingBuilding(Player& player) {
  if (!IslandBuildingsOfKind(player, kHomeIsland, kMagicPot).empty()) return;
  const auto days = SeasonDays(player);
  if (std::ranges::none_of(days,
                           [&](const Day& day) { return Unlocked(player, day->activityType); }))
    return;
  AddHomeBuilding(player, kMagicPot, kMagicPotX, kMagicPotY, Asked::AtLogin);
}

void AtLogin(Player& player, Login&) {
  RaiseTheRankingBuilding(player);
  for (const Day& day : RankedDays(player)) {
    if (day->startTime <= player.Now() && player.Now() < day->showTime &&
        Unlocked(player, day->activityType))
      Report(player, day);
  }
}

void InBatch(Player& player, LoginData& login) {
  if (!login.batch.activityDataBean)
    login.batch.activityDataBean = MakeRef<protos::ActivityDataBean>();
  const auto all = MakeRef<protos::getAllReward_S>();
  all->activityReward = Waiting(player);
  login.batch.activityDataBean->getAllReward = all;
}

void SendRewards(Player& player, const protos::getAllReward_C&, protos::getAllReward_S& reply) {
  reply.activityReward = Waiting(player);
}

void ClaimReward(Player& player, const protos::addReward_C& request, protos::addReward_S&) {
  const auto waiting = Waiting(player);
  const auto reward = std::ranges::find(waiting, request.type, &protos::ActivityReward::batch);
  Require(reward != waiting.end(), kNotReady, "no such reward waits");
  player.Part<Rankings>().claimed.insert(request.type);
  Grant(player, ParseAssets((*reward)->reward));
}

// The championship rewards that wait to be claimed, which its extra purchase claims.
std::vector<Ref<protos::ActivityReward>> WaitingChampionships(Player& player) {
  auto waiting = Waiting(player);
  std::erase_if(waiting, [](const auto& reward) { return reward->activity_type != kIslandMaster; });
  return waiting;
}

void RefuseTheExtraWithoutAReward(Player& player, OfferAsked& asked) {
  if (asked.purchaseId != kIslandMasterExtra) return;
  Require(!WaitingChampionships(player).empty(), kNotReady, "no championship reward waits");
}

// The paid claim is the reward's one claim: its rank reward comes with the purchase's own contents.
void ClaimWithTheExtra(Player& player, OrderPaid& paid) {
  if (paid.purchaseId != kIslandMasterExtra) return;
  for (const auto& reward : WaitingChampionships(player)) {
    player.Part<Rankings>().claimed.insert(reward->batch);
    for (const Asset& asset : ParseAssets(reward->reward)) paid.result.added.push_back(asset);
  }
}

void GroupPersons(Player& player, const protos::GetGroupPerson_C& request,
                  protos::GetGroupPerson_S& reply) {
  if (request.activityType == kFishingActivity)
    return FishSizeBoard(player, request.instanceId, reply);
  if (request.activityType == kScura) return ScuraGroupBoard(player, reply);
  if (IsDuplicateRanking(request.activityType))
    return DuplicateGroup(player, request.instanceId, reply);
  const Day day = LatestDay(player, request.activityType);
  Require(day != nullptr, kNotFound, "no such ranking day");
  reply.activityType = request.activityType;
  reply.activityCurrent = day->icon;
  reply.person = Board<protos::PersonBean>(player, day);
  reply.myselfPerson = Own(player, reply.person);
}

void Exchange(Player& player, const protos::ExchangeBattleChampionship_C& request,
              protos::ExchangeBattleChampionship_S& reply) {
  const auto offer = player.Row<thornvale::ActivityIntegral_Exchange>(request.exchangeId);
  Require(RunningDay(player, offer->ActivityType) != nullptr, kLocked, "the day does not run");
  const Assets cost = ParseAssets(offer->cost);
  Require(CanPay(player, cost), kNotEnoughItems, "cannot pay the offer");
  Pay(player, cost);
  Earn(player, offer->ActivityType, offer->RankScore);
  reply.exchangeId = offer->ID;
}

const Feature kRankings("rankings", [](Registry& registry) {
  registry.On(AtLogin);
  registry.On(InBatch);
  registry.On(OnOrderFilled);
  registry.On(OnReaped);
  registry.On(OnGoodsCollected);
  registry.On(OnLikeGiven);
  registry.On(OnFishLanded);
  registry.On(OnEnergyGained);
  registry.On(RefuseTheExtraWithoutAReward);
  registry.On(ClaimWithTheExtra);
  registry.Route(SendRewards);
  registry.Route(ClaimReward);
  registry.Route(GroupPersons);
  registry.Route(Exchange);
});

}  // namespace

void HoldRankingSeasons(Player& player) { player.Part<ActivitySchedule>().seasonsHeld = true; }
void OpenRankingSeasons(Player& player) { player.Part<ActivitySchedule>().seasonsHeld = false; }

bool IsChampionDay(int type) { return type == kProduceDay || type == kHomeLike; }

bool IsRankingDayType(Player& player, int type) { return LatestDay(player, type) != nullptr; }

std::vector<Ref<protos::RankingBean>> RankingDayBoard(Player& player, int type) {
  const Day day = LatestDay(player, type);
  return day ? Board<protos::RankingBean>(player, day) : std::vector<Ref<protos::RankingBean>>{};
}

}  // namespace sandbox
