// The merge board: a game costs one merge power, each turn spends a step, steps may be bought once
// a game, and the end pays what the items left on the board are worth. The client decides the
// merges; the server keeps the board it was sent and checks that it could have come from a turn.
#include <algorithm>
#include <map>
#include <set>

#include "sandbox/merge.h"

#include "engine/base/text.h"

#include "protos/currency.h"
#include "protos/merge.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/server/feature.h"
#include "tables/Currency.h"
#include "tables/Merge.h"

namespace sandbox {
namespace {

constexpr int kPower = 12;
constexpr int kBuildingCid = 43080017;
constexpr int kBoardSize = 6;
constexpr int kBoardCentre = 16;
constexpr int kPaidWithAd = 1;
constexpr int kPaidWithDiamonds = 2;
constexpr int kCurrencyKind = 0;
const std::set<int> kSkillItems{43015001, 43015002, 43015003};

std::string CommonValue(Player& player, std::string_view key) {
  return CommonSetting(player, key).value_or("");
}

int Number(const std::string& text) {
  try {
    return text.empty() ? 0 : std::stoi(text);
  } catch (const std::exception&) {
    return 0;
  }
}

// A level beyond the entries of "MergeGameStep" takes the last one.
int StepsOfLevel(Player& player, int level) {
  const std::vector<std::string> steps = engine::Split(CommonValue(player, "MergeGameStep"), '_');
  if (steps.empty()) return 0;
  return Number(steps.at(std::clamp(level - 1, 0, static_cast<int>(steps.size()) - 1)));
}

int BuildingLevel(Player& player) {
  const std::vector<Building> buildings = BuildingsOfKind(player, kBuildingCid);
  Require(!buildings.empty(), kLocked, "no merge building");
  return buildings.front()->level;
}

// The cells of the board: those the client lays out around its centre.
std::pair<int, int> Range() {
  return {kBoardCentre - kBoardSize / 2, kBoardCentre + kBoardSize / 2};
}

Ref<protos::MergeGameBean> Bean(const MergeGame& game) {
  const auto bean = MakeRef<protos::MergeGameBean>();
  bean->level = game.level;
  bean->remainMove = game.remainMove;
  bean->mapData = MakeRef<protos::MapData>();
  bean->mapData->xLength = kBoardSize;
  bean->mapData->yLength = kBoardSize;
  bean->mapData->time = game.startedAt;
  for (const MergeCell& cell : game.cells) {
    const auto grid = MakeRef<protos::MapGridData>();
    grid->x = cell.x;
    grid->y = cell.y;
    grid->cid = cell.cid;
    bean->mapData->mapGridDates.push_back(grid);
  }
  return bean;
}

// A board from the table of boards, "x_y_cid" joined by "|"; an empty one without rows.
std::vector<MergeCell> StartingBoard(Player& player) {
  const auto& maps = player.Rows<thornvale::Merge_InfoMap>();
  if (maps.empty()) return {};
  const auto& map = maps.at(player.Roll(0, static_cast<int>(maps.size()) - 1));
  std::vector<MergeCell> cells;
  for (const std::string& part : engine::Split(map->MapData, '|')) {
    const std::vector<std::string> fields = engine::Split(part, '_');
    if (fields.size() != 3) continue;
    cells.push_back({Number(fields[0]), Number(fields[1]), Number(fields[2])});
  }
  return cells;
}

// Every cell on the board, each once, with an item that the game's level allows; and no more
// items than the board held and the one dropped.
std::vector<MergeCell> CheckedBoard(Player& player, const MergeGame& game,
                                    const std::vector<Ref<protos::MapGridData>>& grids, int added) {
  const auto [least, most] = Range();
  std::set<std::pair<int, int>> seen;
  std::vector<MergeCell> cells;
  for (const auto& grid : grids) {
    Require(grid->x >= least && grid->x < most && grid->y >= least && grid->y < most, kBadRequest,
            "a cell off the board");
    Require(seen.emplace(grid->x, grid->y).second, kBadRequest, "a cell twice");
    const auto row = player.FindRow<thornvale::Merge_Reward>(grid->cid);
    Require(row && row->BuidingLevel <= game.level, kBadRequest, "an item the game cannot hold");
    cells.push_back({grid->x, grid->y, grid->cid});
  }
  Require(cells.size() <= game.cells.size() + added, kBadRequest, "more items than were dropped");
  return cells;
}

MergeGame& RunningGame(Player& player) {
  MergeGame& game = player.Part<MergeGame>();
  Require(game.running, kNotFound, "no merge game");
  return game;
}

void GetRunning(Player& player, const protos::GetRunningMergeGame_C&,
                protos::GetRunningMergeGame_S& reply) {
  const MergeGame& game = player.Part<MergeGame>();
  if (game.running) reply.mergeGameBean = Bean(game);
}

void Create(Player& player, const protos::TryCreateMergeGame_C&,
            protos::TryCreateMergeGame_S& reply) {
  MergeGame& game = player.Part<MergeGame>();
  Require(!game.running, kNotReady, "a merge game runs");
  Pay(player, Currency(kPower, 1));
  game.running = true;
  game.level = BuildingLevel(player);
  game.remainMove = StepsOfLevel(player, game.level);
  game.boughtSteps = false;
  game.startedAt = player.NowSeconds();
  game.cells = StartingBoard(player);
  reply.mergeGameBean = Bean(game);
}

void FinishTurn(Player& player, const protos::TryFinishedMergeGame_C& request,
                protos::TryFinishedMergeGame_S& reply) {
  MergeGame& game = RunningGame(player);
  Require(game.remainMove > 0, kLimitReached, "no steps left");
  game.cells = CheckedBoard(player, game, request.mapGridDates, 1);
  --game.remainMove;
  reply.remainMove = game.remainMove;
}

void UseSkill(Player& player, const protos::TryUseSkillMergeGame_C& request,
              protos::TryUseSkillMergeGame_S& reply) {
  MergeGame& game = RunningGame(player);
  Require(kSkillItems.contains(request.itemId), kBadRequest, "no such skill");
  Pay(player, Items(request.itemId, 1));
  game.cells = CheckedBoard(player, game, request.mapGridDates, 0);
  reply.successful = true;
}

// Once a game. The diamonds were paid already, through the currency request of the offer.
void AddSteps(Player& player, const protos::TrySendAddCount_C& request,
              protos::TrySendAddCount_S& reply) {
  MergeGame& game = RunningGame(player);
  Require(request.type == kPaidWithAd || request.type == kPaidWithDiamonds, kBadRequest,
          "no such payment");
  Require(!game.boughtSteps, kLimitReached, "steps were bought in this game");
  game.boughtSteps = true;
  game.remainMove += Number(CommonValue(player, "MERGE_GAME_Plus_Steps"));
  reply.remainMove = game.remainMove;
}

using Grid = std::map<std::pair<int, int>, int>;

void Joined(const Grid& grid, std::pair<int, int> at, int cid,
            std::set<std::pair<int, int>>& group) {
  if (!group.insert(at).second) return;
  for (const auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
    const std::pair next{at.first + dx, at.second + dy};
    const auto found = grid.find(next);
    if (found != grid.end() && found->second == cid) Joined(grid, next, cid, group);
  }
}

// A turn is reported before its merges land, so the board kept may hold groups of three or more
// that the client has merged since; they merge here as the client's own entry settles them.
std::vector<MergeCell> Settled(Player& player, const MergeGame& game) {
  Grid grid;
  for (const MergeCell& cell : game.cells) grid[{cell.x, cell.y}] = cell.cid;
  for (auto entry = grid.begin(); entry != grid.end(); ++entry) {
    while (true) {
      const auto row = player.FindRow<thornvale::Merge_Reward>(entry->second);
      const auto next = row ? player.FindRow<thornvale::Merge_Reward>(row->NextID) : nullptr;
      if (!next || next->BuidingLevel > game.level) break;
      std::set<std::pair<int, int>> group;
      Joined(grid, entry->first, entry->second, group);
      if (group.size() < 3) break;
      for (const auto& at : group) {
        if (at != entry->first) grid.erase(at);
      }
      entry->second = next->ID;
    }
  }
  std::vector<MergeCell> cells;
  for (const auto& [at, cid] : grid) cells.push_back({at.first, at.second, cid});
  return cells;
}

// Pays from the server's own board, once: the game is over afterwards.
void ClearAll(Player& player, const protos::TryClearAll_C&, protos::TryClearAll_S& reply) {
  MergeGame& game = RunningGame(player);
  std::map<int, int> tally;
  for (const MergeCell& cell : Settled(player, game)) {
    const auto row = player.FindRow<thornvale::Merge_Reward>(cell.cid);
    if (!row) continue;
    const std::vector<std::string> first =
        engine::Split(engine::Split(row->Reward, '|').front(), '_');
    if (first.size() == 3 && Number(first[0]) == kCurrencyKind)
      tally[Number(first[1])] += Number(first[2]);
  }
  for (const auto& [currency, amount] : tally) {
    if (amount > 0) Grant(player, Currency(currency, amount));
  }
  game = MergeGame{.powerSince = game.powerSince};
  reply.remainMove = 0;
}

void StartPowerWhenBelowCap(Player& player, AssetChanged& event) {
  if (event.change.kind != kCurrencyAsset || event.change.cid != kPower) return;
  const auto row = player.Row<thornvale::Currency_currency>(kPower);
  int64_t& since = player.Part<MergeGame>().powerSince;
  if (Balance(player, kPower) >= row->RechargeMaximum) {
    since = 0;
  } else if (since == 0) {
    since = player.NowSeconds();
  }
}

// Merge power comes back by itself up to its cap; nothing else recharges this way. The game reads
// a running recharge as "no game can start now", so one is reported only while no point is left.
void RefreshPower(Player& player, const protos::Refresh_C& request, protos::Refresh_S& reply) {
  reply.currencyType = request.currencyType;
  if (request.currencyType != kPower) return;
  const auto row = player.Row<thornvale::Currency_currency>(kPower);
  const int room = row->RechargeMaximum - Balance(player, kPower);
  if (room <= 0 || row->RechargeRate < 1) return;
  const int64_t now = player.NowSeconds();
  int64_t& since = player.Part<MergeGame>().powerSince;
  if (since == 0 || since > now) since = now;
  const int64_t periods = (now - since) / row->RechargeRate;
  since += periods * row->RechargeRate;
  reply.appendValue =
      static_cast<int>(std::min<int64_t>(periods * std::max(row->RechargeNum, 1), room));
  if (reply.appendValue > 0) Grant(player, Currency(kPower, reply.appendValue));
  reply.successful = Balance(player, kPower) == 0;
  if (reply.successful) reply.nextSecond = static_cast<int>(since + row->RechargeRate - now);
}

const Feature kMerge("merge", [](Registry& registry) {
  registry.Route(GetRunning);
  registry.Route(Create);
  registry.Route(FinishTurn);
  registry.Route(UseSkill);
  registry.Route(AddSteps);
  registry.Route(ClearAll);
  registry.Route(RefreshPower);
  registry.On(StartPowerWhenBelowCap);
});

}  // namespace
}  // namespace sandbox
