// The limit-time power activity's timed task: while the activity runs, the player is handed the
// first task of its group, energy spent counts towards it until its countdown ends, and the task
// done grants its blind box. Each change goes out as the updates' cycle task.
#include <algorithm>

#include "engine/base/parse.h"
#include "protos/envelope.h"
#include "protos/task_records.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityBlindbox.h"
#include "tables/ActivityCycleTask.h"

namespace sandbox {
namespace {

constexpr int kLimitTimePower = 60;
constexpr int kRunning = 1;
constexpr int kDone = 2;
constexpr int kSpendCurrency = 34;
constexpr int64_t kMs = 1000;

// The task of the activity's run that the player was handed last.
struct CycleTasks {
  static constexpr char kName[] = "cycle_tasks";
  Ref<protos::CycleTaskBean> current;

  void Fields(auto& visit) { visit("current", current); }
};

Ref<thornvale::ActivityCycleTask_Task> FirstTaskOf(Player& player, int group) {
  for (const auto& row : player.Rows<thornvale::ActivityCycleTask_Task>()) {
    if (row->groupId == group) return row;
  }
  return nullptr;
}

Ref<protos::CycleTaskBean> HandOut(Player& player, const protos::ActivityInfo& activity) {
  const auto row = FirstTaskOf(player, activity.giftGroupId);
  if (!row) return nullptr;
  const auto task = MakeRef<protos::CycleTaskBean>();
  task->activityState = kRunning;
  task->activityType = kLimitTimePower;
  task->gid = row->groupId;
  task->aid = activity.icon;
  task->taskId = row->id;
  task->needNum = row->TargetCount;
  task->endTime = std::min(player.Now() + row->Countdown * kMs, activity.endTime);
  return task;
}

// Hands out the task of a run that has begun since the last one.
void Settle(Player& player) {
  const auto activity = RunningActivity(player, kLimitTimePower);
  Ref<protos::CycleTaskBean>& current = player.Part<CycleTasks>().current;
  if (!activity || (current && current->aid == activity->icon)) return;
  current = HandOut(player, *activity);
  if (current) player.updates->cycleTaskBean = current;
}

void SendAtLogin(Player& player, Login&) {
  Settle(player);
  if (const auto& current = player.Part<CycleTasks>().current) {
    player.updates->cycleTaskBean = current;
  }
}

void HandOutOnCatchUp(Player& player, CatchUp&) { Settle(player); }

void Win(Player& player, protos::CycleTaskBean& task) {
  task.activityState = kDone;
  const auto row = player.FindRow<thornvale::ActivityCycleTask_Task>(task.taskId);
  const auto box = row ? player.FindRow<thornvale::ActivityBlindbox_Data>(
                             engine::TryParseInt(row->BlindBoxID).value_or(0))
                       : nullptr;
  if (!box) return;
  const Assets reward = ParseAssets(box->Reward);
  Grant(player, reward);
  task.reward = ToMessages(reward);
}

// Energy spent before the countdown ends counts towards the task, up to its target.
void CountEnergy(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  const auto& task = player.Part<CycleTasks>().current;
  if (!task || task->activityState != kRunning || player.Now() >= task->endTime) return;
  const auto row = player.FindRow<thornvale::ActivityCycleTask_Task>(task->taskId);
  if (!row || row->TaskType != kSpendCurrency || change.kind != kCurrencyAsset ||
      change.cid != row->TargetId || change.num >= 0)
    return;
  task->addNum = std::min(-change.num, task->needNum - task->curNum);
  task->curNum += task->addNum;
  if (task->curNum >= task->needNum) Win(player, *task);
  player.updates->cycleTaskBean = task;
}

const Feature kCycleTasks("cycle_tasks", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.On(HandOutOnCatchUp);
  registry.On(CountEnergy);
});

}  // namespace
}  // namespace sandbox
