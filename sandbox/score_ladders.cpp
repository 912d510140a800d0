// The spirit temple and the pet sanctuary: while a term runs, the tasks of its term earn its score
// item (as they earn the currency-to-score activity's), and a claim pays each level whose threshold
// the score has passed since the last one, once.
#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/login_data.h"
#include "protos/sanctuary.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ElvesSanctuary.h"

namespace sandbox {
namespace {

using thornvale::ElvesSanctuary_Data;
using thornvale::ElvesSanctuary_Term;

constexpr int kTemple = 14;
constexpr int kSanctuary = 34;
// The currency-to-score activity earns its score by the same tasks, in a score of its own.
constexpr int kCurrencyToScore = 15;
constexpr int kCurrencyScore = 43040010;
// The kinds of term task that earn score.
constexpr int kSpendCurrency = 1;
constexpr int kBuild = 2;
constexpr int kPlant = 3;
constexpr int kGetItem = 4;

struct Ladder {
  int term = 0;                 // The batch of the term that the rest belongs to.
  int lastPaid = 0;             // The score up to which the levels are paid.
  std::map<int, int> progress;  // Toward each task's next score, by task.

  void Fields(auto& visit) {
    visit("term", term);
    visit("lastPaid", lastPaid);
    visit("progress", progress);
  }
};

struct Ladders {
  static constexpr char kName[] = "score_ladders";
  std::map<int, Ladder> byType;

  void Fields(auto& visit) { visit("byType", byType); }
};

// The ladder of the running term, begun afresh with each new term.
Ladder& LadderOf(Player& player, const protos::ActivityInfo& term) {
  Ladder& ladder = player.Part<Ladders>().byType[term.activityType];
  if (ladder.term != term.icon) ladder = {.term = term.icon};
  return ladder;
}

void Earn(Player& player, int kind, int targetId, int amount) {
  for (const int type : {kTemple, kSanctuary, kCurrencyToScore}) {
    const auto term = RunningActivity(player, type);
    if (!term) continue;
    const int scoreItem = type == kCurrencyToScore ? kCurrencyScore : term->scoreID;
    if (scoreItem == 0) continue;
    for (const std::string& part : engine::Split(term->termIds, '|')) {
      const auto id = engine::TryParseInt(part);
      const auto task = id ? player.FindRow<ElvesSanctuary_Term>(*id) : nullptr;
      if (!task || task->GetType != kind || task->CostNum <= 0) continue;
      if ((kind == kSpendCurrency || kind == kGetItem) && task->CostId != targetId) continue;
      int& progress = LadderOf(player, *term).progress[*id];
      progress += amount;
      const int times = progress / task->CostNum;
      progress %= task->CostNum;
      if (times > 0) Grant(player, Items(scoreItem, times * task->GetNum));
    }
  }
}

void EarnBySpendingAndGetting(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  if (change.kind == kCurrencyAsset && change.num < 0)
    Earn(player, kSpendCurrency, change.cid, -change.num);
  if (change.kind == kItemAsset && change.num > 0) Earn(player, kGetItem, change.cid, change.num);
}

void EarnByPlanting(Player& player, CropReaped& reaped) {
  Earn(player, kPlant, reaped.cropCid, reaped.count);
}

void EarnByBuilding(Player& player, BuildingAdded& added) {
  Earn(player, kBuild, added.building->cid, 1);
}

int LastPaid(Player& player, int type) {
  const auto term = RunningActivity(player, type);
  return term ? LadderOf(player, *term).lastPaid : 0;
}

// What a level pays: its rewards, or what its blind box holds, drawn here.
Assets LevelReward(Player& player, const ElvesSanctuary_Data& row) {
  if (row.BlindBoxID.empty()) return ParseAssets(row.RewardItemTeam);
  const auto box =
      player.FindRow<thornvale::ActivityBlindbox_Data>(engine::ParseInt(row.BlindBoxID));
  if (!box) return {Items(engine::ParseInt(row.BlindBoxID), 1)};
  const Assets contents = ParseAssets(box->Reward);
  if (contents.empty()) return {};
  return {contents.at(player.Roll(0, static_cast<int>(contents.size()) - 1))};
}

Assets Claim(Player& player, int type) {
  const auto term = RunningActivity(player, type);
  Require(term != nullptr, kLocked, "the ladder's term is not running");
  Ladder& ladder = LadderOf(player, *term);
  const int score = Stock(player, term->scoreID);
  Assets paid;
  for (const auto& row : player.Rows<ElvesSanctuary_Data>()) {
    if (row->Gid != term->giftGroupId) continue;
    if (ladder.lastPaid < row->AllExperience && row->AllExperience <= score) {
      const Assets reward = LevelReward(player, *row);
      paid.insert(paid.end(), reward.begin(), reward.end());
    }
  }
  Grant(player, paid);
  ladder.lastPaid = std::max(ladder.lastPaid, score);
  return paid;
}

void TellTemplePaid(Player& player, const protos::getElvesSanctuaryLastGetNum_C&,
                    protos::getElvesSanctuaryLastGetNum_S& reply) {
  reply.lastGetNum = LastPaid(player, kTemple);
}

void TellSanctuaryPaid(Player& player, const protos::getElvesPetSanctuaryLastGetNum_C&,
                       protos::getElvesPetSanctuaryLastGetNum_S& reply) {
  reply.lastGetNum = LastPaid(player, kSanctuary);
}

void ClaimTemple(Player& player, const protos::TryGetElvesSanctuaryReward_C&,
                 protos::TryGetElvesSanctuaryReward_S&) {
  Claim(player, kTemple);
}

void ClaimSanctuary(Player& player, const protos::TryGetElvesPetSanctuaryReward_C&,
                    protos::TryGetElvesPetSanctuaryReward_S& reply) {
  reply.assets = ToMessages(Claim(player, kSanctuary));
}

void SendAtLogin(Player& player, LoginData& login) {
  auto& activities = login.batch.activityDataBean;
  activities->getElvesSanctuaryLastGetNum = MakeRef<protos::getElvesSanctuaryLastGetNum_S>();
  activities->getElvesSanctuaryLastGetNum->lastGetNum = LastPaid(player, kTemple);
  activities->getElvesPetSanctuaryLastGetNum = MakeRef<protos::getElvesPetSanctuaryLastGetNum_S>();
  activities->getElvesPetSanctuaryLastGetNum->lastGetNum = LastPaid(player, kSanctuary);
}

const Feature kScoreLadders("score_ladders", [](Registry& registry) {
  registry.On(EarnBySpendingAndGetting);
  registry.On(EarnByPlanting);
  registry.On(EarnByBuilding);
  registry.On(SendAtLogin);
  registry.Route(TellTemplePaid);
  registry.Route(TellSanctuaryPaid);
  registry.Route(ClaimTemple);
  registry.Route(ClaimSanctuary);
});

}  // namespace
}  // namespace sandbox
