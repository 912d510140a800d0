// The older board of daily tasks. Its tasks count crops planted and reaped, goods collected and
// orders filled; a finished task is claimed once a day for its rewards, and adds its liveness. Each
// box along the liveness bar is opened once a day, when the liveness has reached it.
#include "sandbox/daily_board.h"

#include <algorithm>

#include "protos/daily_task.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/DailyTask.h"
#include "tables/ItemBox.h"

namespace sandbox {
namespace {

constexpr int kBoxClaim = 1;
constexpr int kTaskClaim = 2;

// The board numbers its kinds as the client's go-to does, not as the main tasks do.
constexpr int kCollection = 1;
constexpr int kPlanting = 4;
constexpr int kOrder = 14;

int BoardKind(int progressKind) {
  switch (progressKind) {
    case kPlantingTask:
      return kPlanting;
    case kGetItemTask:
      return kCollection;
    case kOrderTask:
      return kOrder;
    default:
      return 0;
  }
}
enum State : int { kClaimable = -2, kInProgress = -1, kClaimed = 1 };

DailyBoard& Board(Player& player) {
  auto& board = player.Part<DailyBoard>();
  const int64_t today = player.Today();
  if (board.day != today) board = DailyBoard{.day = today};
  return board;
}

int StateOf(Player& player, const thornvale::DailyTask_DailyTask& task) {
  DailyBoard& board = Board(player);
  if (board.claimed.contains(task.ID)) return kClaimed;
  return board.done[task.ID] >= task.TargetCount ? kClaimable : kInProgress;
}

std::vector<Ref<protos::TaskDartyEntity>> Tasks(Player& player) {
  std::vector<Ref<protos::TaskDartyEntity>> tasks;
  for (const auto& row : player.Rows<thornvale::DailyTask_DailyTask>()) {
    auto task = MakeRef<protos::TaskDartyEntity>();
    task->taskId = row->ID;
    task->playTimes = row->TargetCount;
    task->finishTimes = Board(player).done[row->ID];
    task->takeOutState = StateOf(player, *row);
    task->minLevel = 0;
    tasks.push_back(task);
  }
  return tasks;
}

int ThresholdOf(const thornvale::DailyTask_DayReward& box) {
  return std::atoi(box.ByActivity.c_str());
}

int StateOf(Player& player, const thornvale::DailyTask_DayReward& box) {
  DailyBoard& board = Board(player);
  if (board.opened.contains(box.ID)) return kClaimed;
  return board.liveness >= ThresholdOf(box) ? kClaimable : kInProgress;
}

// The boxes along the bar, at the liveness that each row names.
std::vector<Ref<protos::TaskLivenessEntity>> Boxes(Player& player) {
  std::vector<Ref<protos::TaskLivenessEntity>> boxes;
  for (const auto& row : player.Rows<thornvale::DailyTask_DayReward>()) {
    auto box = MakeRef<protos::TaskLivenessEntity>();
    box->livenessId = row->ID;
    box->livenessValue = ThresholdOf(*row);
    box->takeOutState = StateOf(player, *row);
    boxes.push_back(box);
  }
  return boxes;
}

void Count(Player& player, int progressKind, int target, int amount) {
  const int kind = BoardKind(progressKind);
  for (const auto& row : player.Rows<thornvale::DailyTask_DailyTask>()) {
    if (row->TaskType != kind || (row->TargetId != 0 && row->TargetId != target)) continue;
    int& done = Board(player).done[row->ID];
    done = std::min(done + amount, row->TargetCount);
  }
}

void SendBoard(Player& player, const protos::TaskDarty_C&, protos::TaskDarty_S& reply) {
  reply.dayLiveness = Board(player).liveness;
  reply.daySecond = static_cast<int>((kDayMs - player.Now() % kDayMs) / 1000);
  reply.taskList = Tasks(player);
  reply.dayLivenessList = Boxes(player);
}

void ClaimTask(Player& player, int id) {
  const auto task = player.Row<thornvale::DailyTask_DailyTask>(id);
  Require(StateOf(player, *task) == kClaimable, kNotReady, "not finished, or claimed already");
  DailyBoard& board = Board(player);
  board.claimed.insert(task->ID);
  board.liveness += task->UpMax;  // The liveness that the task adds.
  Grant(player, ParseAssets(task->RewardItems));
}

// A box holds an item box, whose contents are given at once.
void OpenBox(Player& player, int id) {
  const auto box = player.Row<thornvale::DailyTask_DayReward>(id);
  Require(StateOf(player, *box) == kClaimable, kNotReady, "liveness too low, or opened already");
  const auto content = player.Row<thornvale::ItemBox_Data>(std::atoi(box->RewardItems.c_str()));
  Board(player).opened.insert(box->ID);
  Grant(player, ParseAssets(content->content));
}

void Claim(Player& player, const protos::TakeOutResult_C& request, protos::TakeOutResult_S& reply) {
  Require(request.taskType == kTaskClaim || request.taskType == kBoxClaim, kBadRequest,
          "neither a task nor a box");
  if (request.taskType == kTaskClaim)
    ClaimTask(player, request.taskOutId);
  else
    OpenBox(player, request.taskOutId);
  reply.takeOutId = request.taskOutId;
  reply.takeOutState = kClaimed;
  reply.taskType = request.taskType;
  reply.dayLiveness = Board(player).liveness;
  reply.dayLivenessList = Boxes(player);
  reply.taskList = Tasks(player);
}

const Feature kDailyBoard("daily_board", [](Registry& registry) {
  CountFarmProgress<Count>(registry);
  registry.Route(SendBoard);
  registry.Route(Claim);
});

}  // namespace
}  // namespace sandbox
