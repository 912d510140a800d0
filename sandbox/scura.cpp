// The Scura activity: while it runs, a board of nine grids holds one order each, taken for the
// player when the day's board is dealt. Plantings, harvests and goods advance them; a ready order
// is handed in for its score and battle-pass points until the day's limit, which pays the day's box
// once. A grid given up cools down, and diamonds end the wait at once; a taken order whose deadline
// passes is re-set. The score pays each stage once, and fills the group's boxes, each claimed once.
#include "sandbox/scura.h"

#include <algorithm>

#include "protos/login.h"
#include "protos/login_data.h"
#include "protos/scura.h"
#include "sandbox/activities.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/BattlePass.h"
#include "tables/Champion.h"
#include "tables/ItemBox.h"
#include "tables/Robot.h"
#include "tables/TActivityQuenloLibrary.h"

namespace sandbox {
namespace {

// The activity's type, and also the Type of the Champion_TimeLimit stages and the type named in
// the ranking replies.
constexpr int kScura = 1;
constexpr int kBattlePass = 26;
constexpr int kBoardSize = 9;
constexpr int kCommonRow = 1;
// A taken order's time, and a given-up grid's wait.
constexpr int64_t kTakenMs = 2 * 60 * 60 * 1000;
constexpr int64_t kCoolDownMs = 30 * 60 * 1000;
// Copied into each order's pay, and PayReset charges that copy, so a changed price reaches a grid
// only with its next order.
constexpr int kResetPrice = 10;
// The kinds of order that the sandbox counts.
constexpr int kCollect = 1;
constexpr int kGetItem = 3;
constexpr int kPlant = 4;
// The main task that counts the orders handed in on the board.
constexpr int kScuraOrderTask = 56;

// An order goes from offered to taken to used. Both giving up and handing in end in kUsed, and
// giveUpTaskFinishTime tells them apart: a given-up grid holds the end of its wait, a handed-in
// one holds 0 and so gets no new order from EndCoolDowns.
enum GridState { kOffered = 0, kTaken = 1, kUsed = 2 };

using Grid = Ref<protos::QuenloLibraryTaskBean>;
using Order = Ref<thornvale::TActivityQuenloLibrary_Data>;

ScuraBoard& Board(Player& player) { return player.Part<ScuraBoard>(); }

// Without the table's row the limit is the whole board, nine orders.
int DailyLimit(Player& player) {
  const auto row = player.FindRow<thornvale::TActivityQuenloLibrary_common>(kCommonRow);
  return row ? row->DailyTaskLimit : kBoardSize;
}

// The day ends 24 hours after it began, or with the run if that comes sooner. The activity is used
// unchecked, so call this only after Settle has returned true.
int64_t DayEnd(Player& player) {
  const auto activity = RunningActivity(player, kScura);
  return std::min(Board(player).dayStart + kDayMs, activity->endTime);
}

// Walks the table in order and starts over at its end: with 20 rows, the orders numbered 0 to 19
// take each row once and number 20 takes the first again. The counter lives in the board, so a new
// day goes on where the last one stopped.
Order NextKind(Player& player) {
  const auto rows = player.Rows<thornvale::TActivityQuenloLibrary_Data>();
  if (rows.empty()) return nullptr;
  return rows[Board(player).dealt++ % rows.size()];
}

// A new order on the grid: taken at once when the day is dealt, offered otherwise.
void PutOrder(Player& player, int gridId, GridState state, int64_t deadline) {
  const Order order = NextKind(player);
  if (!order) return;
  const auto grid = MakeRef<protos::QuenloLibraryTaskBean>();
  grid->taskId = gridId;
  // The taskId is the grid's number on the board, while primaryKey is the table row by which Count
  // finds the order's kind and target again.
  grid->primaryKey = order->id;
  // The table holds the amount as text. Text that gives no number reads as 0 and is raised to 1,
  // since an order that needs 0 would be ready as soon as it is taken.
  grid->completeNumber = std::max(std::atoi(order->CompleteNumber.c_str()), 1);
  grid->rewardNumber = order->RewardIntegral;
  grid->bpPoint = order->BPRewardIntegral;
  grid->gridState = state;
  grid->getTaskFinishTime = state == kTaken ? deadline : 0;
  grid->pay = kResetPrice;
  Board(player).grids[gridId] = grid;
}

void DealDay(Player& player) {
  // Only the day's own state is cleared. The score, the stages paid and the boxes claimed last for
  // the whole run. The caller sets dayStart first, because DayEnd derives the deadline of the
  // dealt orders from it.
  ScuraBoard& board = Board(player);
  board.today = 0;
  board.boxPaid = false;
  board.box.clear();
  for (int gridId = 1; gridId <= kBoardSize; ++gridId)
    PutOrder(player, gridId, kTaken, DayEnd(player));
}

// A given-up grid whose wait is over is offered its next order.
void EndCoolDowns(Player& player) {
  // PutOrder replaces the grid under a key that the map already has, so nothing is inserted and
  // the loop's iterators stay valid.
  for (auto& [gridId, grid] : Board(player).grids) {
    if (grid->gridState == kUsed && grid->giveUpTaskFinishTime > 0 &&
        grid->giveUpTaskFinishTime <= player.Now())
      PutOrder(player, gridId, kOffered, 0);
  }
}

// A new run starts afresh, and each day of it deals the board again.
bool Settle(Player& player) {
  const auto activity = RunningActivity(player, kScura);
  if (!activity) return false;
  // The other functions rely on this having run in the same request: it is what fills the board
  // and proves that the activity runs. The handlers call it first, directly or through
  // RequireRunning or Count.
  ScuraBoard& board = Board(player);
  if (board.batch != activity->icon) {
    // Assigning a fresh board drops all that the earlier run left, including its score, claimed
    // boxes and place in the table of orders.
    board = ScuraBoard{};
    board.batch = activity->icon;
    board.dayStart = activity->startTime;
    DealDay(player);
  }
  // This also follows a deal made just above: a player who first comes on the run's third day is
  // dealt the first day's board and then at once the present day's, which replaces it.
  if (player.Now() >= board.dayStart + kDayMs) {
    // Moves on by whole days only, so the day keeps turning at the hour at which the run started.
    // Two and a half days after dayStart, the division gives 2 and the new day began half a day
    // ago.
    board.dayStart += (player.Now() - board.dayStart) / kDayMs * kDayMs;
    DealDay(player);
  }
  EndCoolDowns(player);
  return true;
}

void RequireRunning(Player& player) {
  Require(Settle(player), kLocked, "the Scura activity does not run");
}

// Needs a running activity, as DayEnd does. The grids are copied, so a later change to the board
// does not alter a message already built.
Ref<protos::ActivitySikulaData> Record(Player& player) {
  const ScuraBoard& board = Board(player);
  const auto record = MakeRef<protos::ActivitySikulaData>();
  record->totalNumber = board.total;
  record->endTime = RunningActivity(player, kScura)->endTime;
  for (const auto& [gridId, grid] : board.grids)
    record->quenloLibraryTaskBean.push_back(MakeRef<protos::QuenloLibraryTaskBean>(*grid));
  record->todayTaskNum = board.today;
  record->assets = board.box;
  record->activityId = board.batch;
  record->taskRefreshTime = DayEnd(player);
  return record;
}

// The board's view redraws from whole boards.
void PushBoard(Player& player) { player.updates->activitySikulaData = Record(player); }

// Sends a copy of one changed grid with the day's count, where PushBoard would send all nine.
void PushGrid(Player& player, const Grid& grid) {
  const auto change = MakeRef<protos::ActivitySikulaDataBean>();
  change->quenloLibraryTaskBean.push_back(MakeRef<protos::QuenloLibraryTaskBean>(*grid));
  change->todayTaskNum = Board(player).today;
  player.updates->taskBean.push_back(change);
}

// Gives the map's own entry, so that callers change the board itself. An unknown number is
// refused, never added.
Grid& GridOf(Player& player, int gridId) {
  auto found = Board(player).grids.find(gridId);
  Require(found != Board(player).grids.end(), kNotFound, "no such grid");
  return found->second;
}

// The group's boxes that the score has reached and that are not claimed yet.
std::vector<Ref<protos::RewardItemBox>> WaitingBoxes(Player& player) {
  std::vector<Ref<protos::RewardItemBox>> waiting;
  const ScuraBoard& board = Board(player);
  auto rows = player.Rows<thornvale::TActivityQuenloLibrary_ProgressReward>();
  // The order by score matters to ClaimBoxes, which claims from the front of this list up to the
  // box asked for.
  std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->Integral; });
  for (const auto& row : rows) {
    if (row->Integral > board.total || board.boxesClaimed.contains(row->id)) continue;
    const auto box = MakeRef<protos::RewardItemBox>();
    box->current = row->id;
    waiting.push_back(box);
  }
  return waiting;
}

void PushBoxCount(Player& player) {
  player.updates->sikulaGiftNum = MakeRef<protos::GiftNumBean>();
  player.updates->sikulaGiftNum->giftNum = static_cast<int>(WaitingBoxes(player).size());
}

// The score's standing: the stages passed since the last payment are granted and listed once.
void PushStages(Player& player) {
  ScuraBoard& board = Board(player);
  const auto ships = MakeRef<protos::ChampionShips>();
  ships->type = kScura;
  ships->score = board.total;
  Assets paid;
  for (const auto& stage : player.Rows<thornvale::Champion_TimeLimit>()) {
    if (stage->Type != kScura) continue;
    // A stage is paid when it lies above the last paid score and not above the present one. Paid
    // up to 50 with a score of 120, the stages at 50, 100 and 150 give only the one at 100.
    if (board.stagesPaidUpTo < stage->Experience && stage->Experience <= board.total) {
      for (const Asset& asset : ParseAssets(stage->RewardItemTeam)) paid.push_back(asset);
    }
  }
  // Raised only after the loop has compared the stages with the old mark. Calling this again with
  // the same score, as at login, then grants nothing and only reports the standing.
  board.stagesPaidUpTo = std::max(board.stagesPaidUpTo, board.total);
  ships->lastGetScore = board.stagesPaidUpTo;
  if (!paid.empty()) {
    Grant(player, paid);
    ships->reward = ToMessages(paid);
    ships->isHaveGift = true;
  }
  player.updates->championship.push_back(ships);
}

Assets DayBox(Player& player) {
  const auto activity = RunningActivity(player, kScura);
  Ref<thornvale::TActivityQuenloLibrary_BoxConfig> chosen;
  for (const auto& row : player.Rows<thornvale::TActivityQuenloLibrary_BoxConfig>()) {
    // The first row stands in until the row of the activity's group is found, so a group without a
    // row of its own gets the first row's box.
    if (!chosen || row->GroupId == activity->giftGroupId) chosen = row;
    if (row->GroupId == activity->giftGroupId) break;
  }
  return chosen ? ParseAssets(chosen->smallReward) : Assets{};
}

void PayDayBox(Player& player) {
  ScuraBoard& board = Board(player);
  // HandIn calls this after each successful hand-in, so the flag is what keeps a day's box to one
  // payment once the limit is reached.
  if (board.boxPaid || board.today < DailyLimit(player)) return;
  board.boxPaid = true;
  const Assets box = DayBox(player);
  Grant(player, box);
  board.box = ToMessages(box);
}

// The battle pass's points of an order, while a pass runs.
void GrantPassPoints(Player& player, int points) {
  const auto pass = RunningActivity(player, kBattlePass);
  const auto config =
      pass ? player.FindRow<thornvale::BattlePass_Config>(pass->giftGroupId) : nullptr;
  if (config && points > 0) Grant(player, Items(config->PointID, points));
}

bool Counts(const thornvale::TActivityQuenloLibrary_Data& order, int kind, int target) {
  // A TargetId of 0 accepts any target: such a planting order advances with every crop, one with a
  // target only with that crop.
  return order.TaskType == kind && (order.TargetId == 0 || order.TargetId == target);
}

void Count(Player& player, int kind, int target, int amount) {
  // Settling first lets the event count towards the present day's orders rather than a board that
  // is already over.
  if (amount <= 0 || !Settle(player)) return;
  for (auto& [gridId, grid] : Board(player).grids) {
    if (grid->gridState != kTaken || grid->currentNumber >= grid->completeNumber) continue;
    const Order order = player.FindRow<thornvale::TActivityQuenloLibrary_Data>(grid->primaryKey);
    if (!order || !Counts(*order, kind, target)) continue;
    // Progress stops at the amount needed: 8 of 10 with 5 more gives 10. A full order is skipped
    // above, so it causes no further pushes.
    grid->currentNumber = std::min(grid->currentNumber + amount, grid->completeNumber);
    PushGrid(player, grid);
  }
}

void OnPlanted(Player& player, CropPlanted& planted) { Count(player, kPlant, planted.cropCid, 1); }
void OnReaped(Player& player, CropReaped& reaped) {
  Count(player, kGetItem, reaped.cropCid, reaped.count);
}
void OnCollected(Player& player, GoodsCollected& collected) {
  // Collected goods count for both kinds, but an order has a single TaskType and so advances by
  // one of the two calls at most.
  Count(player, kGetItem, collected.itemId, collected.count);
  Count(player, kCollect, collected.itemId, collected.count);
}

void AtCatchUp(Player& player, CatchUp&) { Settle(player); }

void AtLogin(Player& player, Login&) {
  if (!Settle(player)) return;
  PushStages(player);
  PushBoxCount(player);
}

void InBatch(Player& player, LoginData& login) {
  if (!Settle(player)) return;
  // The bean is shared by the activities' data, so one that is already there is kept and only this
  // activity's field is set.
  if (!login.batch.activityDataBean)
    login.batch.activityDataBean = MakeRef<protos::ActivityDataBean>();
  const auto board = MakeRef<protos::GetQuenloLibraryTask_S>();
  board->sikulaData = Record(player);
  login.batch.activityDataBean->getQuenloLibraryTask = board;
}

void SendBoard(Player& player, const protos::GetQuenloLibraryTask_C&,
               protos::GetQuenloLibraryTask_S& reply) {
  RequireRunning(player);
  reply.sikulaData = Record(player);
}

void Take(Player& player, const protos::GetTask_C& request, protos::GetTask_S& reply) {
  RequireRunning(player);
  Grid& grid = GridOf(player, request.gridId);
  Require(grid->gridState == kOffered, kNotReady, "the order is not offered");
  grid->gridState = kTaken;
  // An order taken late gets less than the full two hours: one hour before the day ends, its
  // deadline is the day's end.
  grid->getTaskFinishTime = std::min(player.Now() + kTakenMs, DayEnd(player));
  reply.gridId = grid->taskId;
  PushBoard(player);
}

void GiveUp(Player& player, const protos::GiveUpTask_C& request, protos::GiveUpTask_S& reply) {
  RequireRunning(player);
  Grid& grid = GridOf(player, request.gridId);
  // Both offered and taken orders can be given up, and the progress of a taken one is lost when
  // the next order replaces it.
  Require(grid->gridState != kUsed, kNotReady, "the grid is used up");
  grid->gridState = kUsed;
  grid->giveUpTaskFinishTime = player.Now() + kCoolDownMs;
  reply.taskBean = MakeRef<protos::QuenloLibraryTaskBean>(*grid);
  PushBoard(player);
}

// Every ready order is handed in, within the day's limit. The reply and the updates list the
// grids handed in, so that the board turns them over; opening the day's box hands in nothing and
// lists the whole board.
void HandIn(Player& player, const protos::FinishTask_C&, protos::FinishTask_S& reply) {
  RequireRunning(player);
  ScuraBoard& board = Board(player);
  for (auto& [gridId, grid] : board.grids) {
    // Ready orders beyond the limit stay taken: with a limit of 6, 5 handed in and three ready,
    // one is handed in and two remain.
    if (board.today >= DailyLimit(player)) break;
    if (grid->gridState != kTaken || grid->currentNumber < grid->completeNumber) continue;
    grid->gridState = kUsed;
    grid->giveUpTaskFinishTime = 0;
    board.total += grid->rewardNumber;
    ++board.today;
    GrantPassPoints(player, grid->bpPoint);
    player.Raise(TaskProgress{kScuraOrderTask, 0, 1});
    PushGrid(player, grid);
    reply.taskBean.push_back(MakeRef<protos::QuenloLibraryTaskBean>(*grid));
  }
  if (reply.taskBean.empty()) {
    // The box's contents were granted by PayDayBox, so this only ends their display.
    board.box.clear();
    for (const auto& [gridId, grid] : board.grids)
      reply.taskBean.push_back(MakeRef<protos::QuenloLibraryTaskBean>(*grid));
  } else {
    // The payments follow the loop, when the day's count and the score are final, so stages passed
    // by several orders are granted together.
    PayDayBox(player);
    PushStages(player);
    PushBoxCount(player);
  }
  reply.totalNumber = board.total;
  reply.todayTaskNum = board.today;
}

void PayReset(Player& player, const protos::ReSetTaskWithGiveTimeFinish_C& request,
              protos::ReSetTaskWithGiveTimeFinish_S& reply) {
  RequireRunning(player);
  Require(request.isPay, kBadRequest, "only a paid reset ends the wait");
  Grid& grid = GridOf(player, request.gridId);
  Require(grid->gridState == kUsed, kNotReady, "the grid is not waiting");
  // Payment comes before the new order, so a payment that is refused leaves the grid waiting.
  Pay(player, Diamonds(grid->pay));
  PutOrder(player, request.gridId, kOffered, 0);
  reply.taskBean = MakeRef<protos::QuenloLibraryTaskBean>(*GridOf(player, request.gridId));
  PushBoard(player);
}

void TimeOut(Player& player, const protos::ReSetTaskWithGetTimeOut_C& request,
             protos::ReSetTaskWithGetTimeOut_S& reply) {
  RequireRunning(player);
  Grid& grid = GridOf(player, request.gridId);
  Require(grid->gridState == kTaken && grid->getTaskFinishTime <= player.Now(), kNotReady,
          "the order's time is not over");
  PutOrder(player, request.gridId, kOffered, 0);
  reply.taskBean = MakeRef<protos::QuenloLibraryTaskBean>(*GridOf(player, request.gridId));
  PushBoard(player);
}

void ClaimBoxes(Player& player, const protos::TryGetActivityItemBox_C& request,
                protos::TryGetActivityItemBox_S& reply) {
  RequireRunning(player);
  // A list made before any claim, so marking boxes as claimed in the loop does not change what it
  // walks over.
  const auto waiting = WaitingBoxes(player);
  Require(std::ranges::any_of(waiting,
                              [&](const auto& box) { return box->current == request.current; }),
          kNotReady, "no such box waits");
  Assets granted;
  for (const auto& box : waiting) {
    const auto row = player.Row<thornvale::TActivityQuenloLibrary_ProgressReward>(box->current);
    Board(player).boxesClaimed.insert(row->id);
    const auto contents = player.FindRow<thornvale::ItemBox_Data>(row->Reward);
    if (contents) {
      for (const Asset& asset : ParseAssets(contents->content)) granted.push_back(asset);
    }
    // Asking for a box also claims the waiting ones below it: with boxes at 10, 20 and 30 waiting,
    // asking for the second grants the first two.
    if (box->current == request.current) break;
  }
  Grant(player, granted);
  reply.assetsBean = ToMessages(granted);
  reply.rewardItemBox = WaitingBoxes(player);
  reply.currentBox = request.current;
  PushBoxCount(player);
}

const Feature kScuraFeature("scura", [](Registry& registry) {
  registry.On(AtCatchUp);
  registry.On(AtLogin);
  registry.On(InBatch);
  registry.On(OnPlanted);
  registry.On(OnReaped);
  registry.On(OnCollected);
  registry.Route(SendBoard);
  registry.Route(Take);
  registry.Route(GiveUp);
  registry.Route(HandIn);
  registry.Route(PayReset);
  registry.Route(TimeOut);
  registry.Route(ClaimBoxes);
});

// Bean is the entry type of the reply, so the group board and the total ranking share one list.
// While no run is on, the player stands with 0.
template <class Bean>
std::vector<Ref<Bean>> Standings(Player& player) {
  std::vector<Ref<Bean>> board;
  const protos::User& profile = Profile(player);
  board.push_back(Entry<Bean>(player.Uid(), profile.name, profile.level, profile.icon,
                              profile.iconB, Settle(player) ? Board(player).total : 0));
  for (const auto& robot : player.Rows<thornvale::Robot_Robot>()) {
    auto entry = Entry<Bean>(0, robot->Name, robot->Level, robot->Icon, robot->Frame,
                             (robot->Id * 37) % 120);
    entry->robotId = robot->Id;
    board.push_back(entry);
  }
  RankByTotal(board);
  return board;
}

}  // namespace

bool SettleScura(Player& player) { return Settle(player); }

void ScuraGroupBoard(Player& player, protos::GetGroupPerson_S& reply) {
  reply.activityType = kScura;
  reply.activityCurrent = Board(player).batch;
  reply.person = Standings<protos::PersonBean>(player);
  for (const auto& entry : reply.person) {
    // Robots are entered with user id 0, so the player's own id finds the player's entry.
    if (entry->userId == player.Uid()) reply.myselfPerson = entry;
  }
  reply.rewardItemBox = WaitingBoxes(player);
}

void ScuraTotalBoard(Player& player, protos::GetRanking_S& reply) {
  reply.rankingType = kScura;
  reply.ranking = Standings<protos::RankingBean>(player);
  for (const auto& entry : reply.ranking) {
    if (entry->userId == player.Uid()) reply.mySelf = entry;
  }
}

}  // namespace sandbox
