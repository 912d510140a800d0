// The wheel of escalating costs: while activity 24 runs, each grid of the current stage can be won
// up to its `MaxCount`. A spin costs the `Expend` of the first grid in wheel order that is left
// and wins one grid drawn by weight, except a spin that costs nothing: it wins that free grid
// itself, for drawn among the others the free grid would stay first in line and every spin after
// it would be free as well; a draw of every grid left costs their sum less the group's
// discount. A used-up stage moves on to the next at the player's asking. The score items won count
// for the wheel's ranking, whose rewards are paid once each as the score reaches them. The diamond
// wheel of activity 42 draws one grid or ten, with repetition, at the prices of its row.
#include "sandbox/turntables.h"

#include <algorithm>
#include <cmath>

#include "protos/activity_records.h"
#include "protos/login.h"
#include "protos/turntable.h"
#include "sandbox/activities.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "tables/Champion.h"
#include "tables/Item.h"
#include "tables/TurnTable.h"

namespace sandbox {
namespace {

constexpr int kTurnTable = 24;
constexpr int kDiamondWheel = 42;
constexpr int kTenDraws = 10;
constexpr int kFree = 0;
constexpr int kOne = 1;
constexpr int kAll = -1;
constexpr int kScoreItemType = 20;

using Grid = Ref<thornvale::TurnTable_Grid>;

std::vector<Grid> StageGrids(Player& player, int groupId, int stageId) {
  std::vector<Grid> grids;
  for (const auto& grid : player.Rows<thornvale::TurnTable_Grid>()) {
    if (grid->GroupId == groupId && grid->StageId == stageId) grids.push_back(grid);
  }
  std::ranges::sort(grids, {}, [](const Grid& grid) { return grid->Sequence; });
  return grids;
}

int FirstStage(Player& player, int groupId) {
  int first = 0;
  for (const auto& grid : player.Rows<thornvale::TurnTable_Grid>()) {
    if (grid->GroupId == groupId && (first == 0 || grid->StageId < first)) first = grid->StageId;
  }
  return first;
}

// The activity's gift group names the wheel; without one, the first wheel of the tables.
int GroupOf(Player& player, const protos::ActivityInfo& activity) {
  if (activity.giftGroupId > 0 && player.FindRow<thornvale::TurnTable_Data>(activity.giftGroupId))
    return activity.giftGroupId;
  const auto& rows = player.Rows<thornvale::TurnTable_Data>();
  return rows.empty() ? 0 : rows.front()->groupId;
}

// A new run of the activity starts its wheel afresh.
bool Settle(Player& player) {
  const auto activity = RunningActivity(player, kTurnTable);
  if (!activity) return false;
  TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  if (wheel.batch != activity->icon) {
    wheel = TurnTableWheel{};
    wheel.batch = activity->icon;
    wheel.groupId = GroupOf(player, *activity);
    wheel.stageId = FirstStage(player, wheel.groupId);
  }
  return wheel.groupId != 0;
}

Ref<protos::TurnTableDataBean> WheelState(Player& player) {
  const TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  const auto bean = MakeRef<protos::TurnTableDataBean>();
  bean->groupId = wheel.groupId;
  bean->stageId = wheel.stageId;
  bean->isFree = wheel.isFree;
  bean->endTime = RunningActivity(player, kTurnTable)->endTime;
  for (const Grid& grid : StageGrids(player, wheel.groupId, wheel.stageId)) {
    const auto entry = MakeRef<protos::TurnTableGridBean>();
    entry->indexId = grid->id;
    const auto won = wheel.won.find(grid->id);
    entry->turnNum = won == wheel.won.end() ? 0 : won->second;
    bean->turnTableGridBean.push_back(entry);
  }
  return bean;
}

std::vector<Grid> GridsLeft(Player& player) {
  const TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  std::vector<Grid> left;
  for (const Grid& grid : StageGrids(player, wheel.groupId, wheel.stageId)) {
    const auto won = wheel.won.find(grid->id);
    if ((won == wheel.won.end() ? 0 : won->second) < grid->MaxCount) left.push_back(grid);
  }
  return left;
}

Asset PriceOf(const Grid& grid) {
  const Assets cost = ParseAssets(grid->Expend);
  return cost.empty() ? Coins(0) : cost.front();
}

Asset DrawAllPrice(Player& player, const std::vector<Grid>& left) {
  Asset sum = PriceOf(left.front());
  sum.num = 0;
  for (const Grid& grid : left) sum.num += PriceOf(grid).num;
  const auto row = player.Row<thornvale::TurnTable_Data>(player.Part<TurnTableWheel>().groupId);
  if (row->MultiDrawDiscount >= 1 && left.size() >= 2)
    sum.num = static_cast<int>(std::ceil(row->MultiDrawDiscount * sum.num / 100.0));
  return sum;
}

Grid DrawOne(Player& player, const std::vector<Grid>& left) {
  std::vector<int> weights;
  for (const Grid& grid : left) weights.push_back(std::max(grid->Weight, 1));
  return left.at(player.PickWeighted(weights).value_or(0));
}

// Grants the grid's prize and gives the score items in it.
int GrantPrize(Player& player, const Grid& grid) {
  const Assets prize = ParseAssets(grid->Assets);
  Grant(player, prize);
  int score = 0;
  for (const Asset& asset : prize) {
    const auto item =
        asset.kind == kItemAsset ? player.FindRow<thornvale::Item_items>(asset.cid) : nullptr;
    if (item && item->type == kScoreItemType) score += asset.num;
  }
  return score;
}

void Win(Player& player, const Grid& grid, protos::Turn_S& reply) {
  TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  ++wheel.won[grid->id];
  wheel.score += GrantPrize(player, grid);
  reply.turnIdList.push_back(grid->id);
}

// A wheel's standing in its ranking: the rewards reached since the last payment are paid and
// listed once.
void PushStanding(Player& player, int type, int groupId, int score, int& paidUpTo) {
  const auto ships = MakeRef<protos::ChampionShips>();
  ships->type = type;
  ships->score = score;
  ships->lastGetScore = paidUpTo;
  Assets paid;
  for (const auto& stage : player.Rows<thornvale::Champion_TimeLimit>()) {
    if (stage->Type != type || stage->groupId != groupId) continue;
    if (paidUpTo < stage->Experience && stage->Experience <= score) {
      for (const Asset& asset : ParseAssets(stage->RewardItemTeam)) paid.push_back(asset);
    }
  }
  paidUpTo = std::max(paidUpTo, score);
  if (!paid.empty()) {
    Grant(player, paid);
    ships->reward = ToMessages(paid);
    ships->isHaveGift = true;
  }
  player.updates->championship.push_back(ships);
}

void PushStanding(Player& player) {
  TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  PushStanding(player, kTurnTable, wheel.groupId, wheel.score, wheel.paidUpTo);
}

void AtLogin(Player& player, Login& login) {
  if (Settle(player)) login.data.turnTableData = WheelState(player);
}

void SendState(Player& player, const protos::GetTurnTableInformation_C&,
               protos::GetTurnTableInformation_S& reply) {
  Require(Settle(player), kLocked, "the wheel does not run");
  reply.turnTableDataBean = WheelState(player);
  PushStanding(player);
}

void Spin(Player& player, const protos::Turn_C& request, protos::Turn_S& reply) {
  Require(Settle(player), kLocked, "the wheel does not run");
  TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  Require(request.groupId == wheel.groupId, kBadRequest, "not the running wheel");
  const std::vector<Grid> left = GridsLeft(player);
  Require(!left.empty(), kNotReady, "the stage is used up");
  if (request.type == kFree) {
    Require(wheel.isFree, kNotReady, "no free spin was granted");
    wheel.isFree = false;
    Win(player, DrawOne(player, left), reply);
  } else if (request.type == kOne) {
    const Asset price = PriceOf(left.front());
    Pay(player, price);
    Win(player, price.num > 0 ? DrawOne(player, left) : left.front(), reply);
  } else {
    Require(request.type == kAll, kBadRequest, "no such spin");
    Pay(player, DrawAllPrice(player, left));
    for (const Grid& grid : left) Win(player, grid, reply);
  }
  reply.type = request.type;
  reply.turnTableDataBean = WheelState(player);
  PushStanding(player);
}

void NextStage(Player& player, const protos::TurnTableRefresh_C&,
               protos::TurnTableRefresh_S& reply) {
  Require(Settle(player), kLocked, "the wheel does not run");
  TurnTableWheel& wheel = player.Part<TurnTableWheel>();
  Require(GridsLeft(player).empty(), kNotReady, "the stage has grids left");
  Require(!StageGrids(player, wheel.groupId, wheel.stageId + 1).empty(), kNotReady,
          "the wheel has no further stage");
  ++wheel.stageId;
  wheel.won.clear();
  reply.turnTableDataBean = WheelState(player);
}

// The diamond wheel draws from every grid of its group, whatever has been won before.
void DrawMany(Player& player, const protos::TurnTableTenDraw_C& request,
              protos::TurnTableTenDraw_S& reply) {
  const auto activity = RunningActivity(player, kDiamondWheel);
  Require(static_cast<bool>(activity), kLocked, "the diamond wheel does not run");
  const auto row = player.Row<thornvale::TurnTable_Data>(activity->giftGroupId);
  Require(request.drawNum == 1 || request.drawNum == kTenDraws, kBadRequest, "no such draw");
  DiamondWheel& wheel = player.Part<DiamondWheel>();
  if (wheel.batch != activity->icon) wheel = DiamondWheel{.batch = activity->icon};
  const Assets price = ParseAssets(request.drawNum == 1 ? row->OnceCost : row->TenCost);
  Require(!price.empty(), kBadRequest, "the wheel has no price");
  Pay(player, Diamonds(DiscountedDiamonds(player, price.front().num)));
  std::vector<Grid> grids;
  for (const auto& grid : player.Rows<thornvale::TurnTable_Grid>()) {
    if (grid->GroupId == row->groupId) grids.push_back(grid);
  }
  Require(!grids.empty(), kBadRequest, "the wheel has no grids");
  for (int i = 0; i < request.drawNum; ++i) {
    const Grid grid = DrawOne(player, grids);
    wheel.score += GrantPrize(player, grid);
    reply.tenGridIdList.push_back(grid->id);
  }
  wheel.lastDraw = reply.tenGridIdList;
  PushStanding(player, kDiamondWheel, row->groupId, wheel.score, wheel.paidUpTo);
}

const Feature kTurnTablesFeature("turntables", [](Registry& registry) {
  registry.On(AtLogin);
  registry.Route(SendState);
  registry.Route(Spin);
  registry.Route(NextStage);
  registry.Route(DrawMany);
});

}  // namespace

}  // namespace sandbox
