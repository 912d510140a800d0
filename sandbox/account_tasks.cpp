// The account task board: a registration activity over a few days from the player's first login.
// Each day opens its tasks; finished ones are claimed for their rewards and score, and the score
// opens the chests of the board's bar.
#include "sandbox/account_tasks.h"

#include <algorithm>

#include "protos/account_task.h"
#include "protos/activity.h"
#include "protos/login.h"
#include "protos/task_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/AccountTask.h"
#include "tables/LimitTimeActivity.h"

namespace sandbox {
namespace {

// Both the board's row id in LimitTimeActivity_Regist and the type reported to the client.
constexpr int kBoard = 2;
// Never stored: StatusOf works it out from the claims, the day and the amounts at each call.
enum Status : int { kLock = 0, kWip = 1, kReceive = 2, kGet = 3 };
// The kinds of task that the sample board counts.
constexpr int kGetItem = 7;
constexpr int kCompleteOrder = 34;

// The first access of all starts the board, since a zero `from` means not begun. Days and the end
// are counted from that instant, so they turn at the hour of the first access.
AccountBoard& Board(Player& player) {
  auto& board = player.Part<AccountBoard>();
  if (board.from == 0) board.from = player.Now();
  return board;
}

// Without a row the end is 0, so Runs takes the board as over.
int64_t EndOf(Player& player) {
  const auto row = player.FindRow<thornvale::LimitTimeActivity_Regist>(kBoard);
  return row ? Board(player).from + row->EndTimeDays * kDayMs : 0;
}

bool Runs(Player& player) { return player.Now() < EndOf(player); }

// Days count from 1: half a day after the start the division gives 0, hence day 1; at exactly one
// kDayMs it is day 2. The number keeps growing after the board ends.
int Today(Player& player) {
  return static_cast<int>((player.Now() - Board(player).from) / kDayMs) + 1;
}

// The order decides: a claimed task stays kGet whatever else holds, and a task of a later day is
// kLock before its amount is looked at.
int StatusOf(Player& player, const thornvale::AccountTask_Data& task) {
  const AccountBoard& board = Board(player);
  if (board.claimedGrids.contains(task.id)) return kGet;
  if (task.BelongDay > Today(player)) return kLock;
  const auto amount = board.amounts.find(task.id);
  return amount != board.amounts.end() && amount->second >= task.TaskCount ? kReceive : kWip;
}

// Builds the whole board anew and puts it in the player's updates, replacing an earlier one. It
// copies the state as it stands, so handlers call it after their last change.
Ref<protos::AccountTaskBean> Report(Player& player) {
  const AccountBoard& board = Board(player);
  const auto bean = MakeRef<protos::AccountTaskBean>();
  bean->timeBean = MakeRef<protos::AccountTaskTimeBean>();
  bean->timeBean->day = Today(player);
  bean->timeBean->nextRefreshGridTime = board.from + Today(player) * kDayMs;
  for (const auto& task : player.Rows<thornvale::AccountTask_Data>()) {
    const auto grid = MakeRef<protos::AccountTaskGridBean>();
    grid->id = task->id;
    grid->amount = board.amounts.contains(task->id) ? board.amounts.at(task->id) : 0;
    grid->status = StatusOf(player, *task);
    bean->gridBeans.push_back(grid);
  }
  // Only claimed chests are listed; one that is absent has not been claimed.
  for (const int id : board.claimedBoxes) {
    const auto box = MakeRef<protos::AccountTaskBoxBean>();
    box->id = id;
    box->isGet = true;
    bean->boxBeans.push_back(box);
  }
  bean->score = board.score;
  player.updates->accountTask = bean;
  return bean;
}

std::vector<Ref<protos::RegistrationActivitie>> Registered(Player& player) {
  if (!player.FindRow<thornvale::LimitTimeActivity_Regist>(kBoard)) return {};
  const auto board = MakeRef<protos::RegistrationActivitie>();
  board->type = kBoard;
  board->endTime = EndOf(player);
  // Capped at the end: with 7 EndTimeDays, day 9 would give nine days after the start, and seven
  // is sent.
  board->lastRefreshTime = std::min(Board(player).from + Today(player) * kDayMs, EndOf(player));
  return {board};
}

// Counts toward the open tasks of a kind: those whose target is the thing done, or any with none.
void Count(Player& player, int kind, int target, int amount) {
  if (!Runs(player)) return;
  AccountBoard& board = Board(player);
  bool counted = false;
  for (const auto& task : player.Rows<thornvale::AccountTask_Data>()) {
    if (task->TaskType != kind || (task->TaskTarget != 0 && task->TaskTarget != target)) continue;
    // Locked tasks gain nothing, so what is done before their day is not credited later; finished
    // and claimed ones are passed over too.
    if (StatusOf(player, *task) != kWip) continue;
    // A task without an entry starts at 0. The cap keeps the amount within the target: 4 of 5 plus
    // 3 gives 5.
    board.amounts[task->id] = std::min(board.amounts[task->id] + amount, task->TaskCount);
    counted = true;
  }
  if (counted) Report(player);
}

void OnReaped(Player& player, CropReaped& reaped) {
  Count(player, kGetItem, reaped.cropCid, reaped.count);
}
void OnCollected(Player& player, GoodsCollected& collected) {
  Count(player, kGetItem, collected.itemId, collected.count);
}
// Target 0 matches only tasks that name no target.
void OnOrderFilled(Player& player, OrderFilled&) { Count(player, kCompleteOrder, 0, 1); }

void AtLogin(Player& player, Login& login) {
  login.data.registrationActivitieData = Registered(player);
  Report(player);
}

void SendAll(Player& player, const protos::GetAllRegistrationActivities_C&,
             protos::GetAllRegistrationActivities_S& reply) {
  reply.activity = Registered(player);
}

// A new day opens its tasks.
void NextDay(Player& player, const protos::TryRefreshRegistrationActivities_C&,
             protos::TryRefreshRegistrationActivities_S& reply) {
  // Nothing is advanced here: the day follows from the clock, so the reply and the report simply
  // show it.
  reply.activity = Registered(player);
  Report(player);
}

void ClaimGrid(Player& player, const protos::TryGetGridReward_C& request,
               protos::TryGetGridReward_S& reply) {
  const auto task = player.Row<thornvale::AccountTask_Data>(request.gridId);
  Require(Runs(player), kLocked, "the board has ended");
  // kReceive also rules out a second claim, as a claimed task is kGet.
  Require(StatusOf(player, *task) == kReceive, kNotReady, "not finished");
  AccountBoard& board = Board(player);
  board.claimedGrids.insert(task->id);
  board.score += task->Score;
  Grant(player, ParseAssets(task->Assets));
  reply.gridId = task->id;
  Report(player);
}

void ClaimBox(Player& player, const protos::TryGetBoxReward_C& request,
              protos::TryGetBoxReward_S& reply) {
  const auto box = player.Row<thornvale::AccountTask_Score>(request.boxId);
  AccountBoard& board = Board(player);
  // Score is compared, not spent, so a score of 50 opens both a chest at 20 and one at 50.
  Require(board.score >= box->Score, kNotReady, "too little score");
  // The insert checks and marks in one step, giving false for a chest already there. It comes
  // after the score check so that a chest still out of reach is not marked.
  Require(board.claimedBoxes.insert(box->id).second, kNotReady, "claimed already");
  Grant(player, ParseAssets(box->Assets));
  reply.boxId = box->id;
  Report(player);
}

const Feature kAccountTasks("account_tasks", [](Registry& registry) {
  registry.On(AtLogin);
  registry.On(OnReaped);
  registry.On(OnCollected);
  registry.On(OnOrderFilled);
  registry.Route(SendAll);
  registry.Route(NextDay);
  registry.Route(ClaimGrid);
  registry.Route(ClaimBox);
});

}  // namespace
}  // namespace sandbox
