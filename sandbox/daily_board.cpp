// The older board of daily tasks. Its tasks count crops planted and reaped, goods collected and
// orders filled; a finished task is claimed once a day for its rewards, and adds its liveness.
#include "sandbox/daily_board.h"

#include <algorithm>

#include "protos/daily_task.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/DailyTask.h"

namespace sandbox {
namespace {

constexpr int kTaskClaim = 2;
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

// The boxes along the bar, at the liveness that each row names.
std::vector<Ref<protos::TaskLivenessEntity>> Boxes(Player& player) {
  std::vector<Ref<protos::TaskLivenessEntity>> boxes;
  for (const auto& row : player.Rows<thornvale::DailyTask_DayReward>()) {
    auto box = MakeRef<protos::TaskLivenessEntity>();
    box->livenessId = row->ID;
    box->livenessValue = std::atoi(row->ByActivity.c_str());
    box->takeOutState = Board(player).liveness >= box->livenessValue ? kClaimable : kInProgress;
    boxes.push_back(box);
  }
  return boxes;
}

void Count(Player& player, int kind, int target, int amount) {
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

void Claim(Player& player, const protos::TakeOutResult_C& request, protos::TakeOutResult_S& reply) {
  Require(request.taskType == kTaskClaim, kBadRequest, "only tasks are claimed");
  const auto task = player.Row<thornvale::DailyTask_DailyTask>(request.taskOutId);
  Require(StateOf(player, *task) == kClaimable, kNotReady, "not finished, or claimed already");
  DailyBoard& board = Board(player);
  board.claimed.insert(task->ID);
  board.liveness += task->UpMax;  // The liveness that the task adds.
  Grant(player, ParseAssets(task->RewardItems));
  reply.takeOutId = task->ID;
  reply.takeOutState = kClaimed;
  reply.taskType = request.taskType;
  reply.dayLiveness = board.liveness;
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
