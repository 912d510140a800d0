// Boss battles: the client fights them itself and reports how far its team got. The server takes
// the bosses of a building in order, checks the team, pays each passed level's reward once, and
// answers a report that it has had already as it did the first time.
#include "sandbox/battle.h"

#include <set>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/battle.h"
#include "protos/login_data.h"
#include "protos/map_records.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/Boss.h"
#include "tables/BuildingLock.h"
#include "tables/CharacterStatic.h"

namespace sandbox {
namespace {

// A BuildingLock row with this type holds its boss ids in typeParam; Bosses ignores rows of other
// types.
constexpr int kBattleLock = 3;
constexpr int kFighter = 0;

// The index counts from 1 and names the boss still to beat. A building without an entry stands at
// 1; one whose three bosses are all beaten stands at 4, one past the last.
int NextLevel(Player& player, const std::string& sid) {
  const auto& levels = player.Part<BossBattles>().levelIndex;
  const auto found = levels.find(sid);
  return found == levels.end() ? 1 : found->second;
}

// The boss ids of a building that bosses guard; none for any other.
std::vector<int> Bosses(Player& player, int cid) {
  const auto lock = player.FindRow<thornvale::BuildingLock_tile>(cid);
  std::vector<int> bosses;
  if (!lock || lock->type != kBattleLock) return bosses;
  for (const std::string& id : engine::Split(lock->typeParam, '_')) {
    // Empty pieces are dropped, so "101_102_" gives two bosses. The order of the list is the order
    // of the levels.
    if (!id.empty()) bosses.push_back(engine::ParseInt(id));
  }
  return bosses;
}

// Duplicates show as a smaller set: heroes 5, 5, 7 make a set of two against a list of three.
void RequireOwnFighters(Player& player, const std::vector<int>& heroes) {
  Require(!heroes.empty(), kBadRequest, "no team");
  Require(std::set(heroes.begin(), heroes.end()).size() == heroes.size(), kBadRequest,
          "a hero twice");
  for (const int sid : heroes) {
    const auto hero = FindCharacter(player, sid);
    const auto card = player.Row<thornvale::CharacterStatic_Data>(hero->cardId);
    Require(card->OccupationType == kFighter, kBadRequest, "that hero does not fight");
  }
}

// "item_num" joined by ",".
Assets LevelReward(Player& player, int bossId) {
  // The list is turned into the "|" form before it is parsed: "5_10,6_2" becomes "5_10|6_2".
  std::string items = player.Row<thornvale::Boss_Boss>(bossId)->Itemid;
  std::ranges::replace(items, ',', '|');
  return ParseAssets(items, kItemAsset);
}

void ShowProgress(Player& player, const std::string& sid) {
  auto record = MakeRef<protos::BuildingBattle>();
  record->buildingSid = sid;
  record->battleLevelIndex = NextLevel(player, sid);
  player.updates->battle.push_back(record);
}

// Reads nothing but the stored report, so a repeated report gets the same reply as the first.
void Answer(const BossReport& report, protos::BossBattle_building_S& reply) {
  reply.passLevel = report.passLevel;
  reply.reward = ToMessages(report.reward);
}

void Fight(Player& player, const protos::BossBattle_building_C& request,
           protos::BossBattle_building_S& reply) {
  const Building building = RequireBuilding(player, request.sid);
  Require(building->cid == request.buildingCid, kBadRequest, "not that building");
  const std::vector<int> bosses = Bosses(player, building->cid);
  Require(!bosses.empty(), kBadRequest, "no bosses guard that building");
  BossBattles& battles = player.Part<BossBattles>();
  // This must come before the level check: the first report has moved the index on, so a repeated
  // win would be refused there. Level, outcome and heroes, in the same order, must all match.
  if (const auto last = battles.lastReport.find(request.sid);
      last != battles.lastReport.end() && last->second.level == request.boss_battle_level &&
      last->second.isPass == request.isPass && last->second.heroes == request.heros)
    return Answer(last->second, reply);

  RequireOwnFighters(player, request.heros);
  const int next = NextLevel(player, request.sid);
  const int level = request.boss_battle_level;
  // With three bosses and next at 2, levels 2 and 3 are accepted. Once all are beaten next is 4
  // and no level fits.
  Require(level >= next && level <= std::ssize(bosses), kBadRequest, "not a boss to fight now");
  const bool won = request.isPass == 1;
  // A lost fight still passes the levels below it. With next at 2, a win at level 3 pays levels 2
  // and 3, a loss at 3 pays level 2, and a loss at 2 pays nothing.
  BossReport report{level, won ? 1 : 0, request.heros, won ? level : level - 1, {}};
  for (int passed = next; passed <= report.passLevel; ++passed) {
    const Assets reward = LevelReward(player, bosses.at(passed - 1));
    report.reward.insert(report.reward.end(), reward.begin(), reward.end());
  }
  Grant(player, report.reward);
  // The index cannot fall: level is at least next, so passLevel is at least next - 1.
  battles.levelIndex[request.sid] = report.passLevel + 1;
  battles.lastReport[request.sid] = report;
  ShowProgress(player, request.sid);
  Answer(report, reply);
}

void ShowBattles(Player& player, Login&) {
  for (const auto& [sid, level] : player.Part<BossBattles>().levelIndex) ShowProgress(player, sid);
}

const Feature kBattle("battle", [](Registry& registry) {
  registry.Route(Fight);
  registry.On(ShowBattles);
});

}  // namespace

// An index equal to the number of bosses means that the last one still stands, hence the strict
// comparison.
void RequireBossesBeaten(Player& player, const std::string& sid, int cid) {
  const std::vector<int> bosses = Bosses(player, cid);
  if (bosses.empty()) return;
  Require(NextLevel(player, sid) > std::ssize(bosses), kNotReady, "bosses still guard it");
}

}  // namespace sandbox
