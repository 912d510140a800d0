// The main tasks: handed out along their level and task limits, counted from what the player does,
// and finished with their reward, by the server or, for the kinds that the client finishes, when it
// asks. A completed task never comes back. Beside the chain, each new day brings a task that the
// server picks.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/login.h"
#include "protos/task.h"
#include "protos/task_records.h"
#include "sandbox/activities.h"
#include "sandbox/islands.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/BuildUpdate.h"
#include "tables/MainTask.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::MainTask_Data;

enum Notice : int { kDelete = -1, kUpdate = 0, kAdd = 1, kReplace = 2 };
enum Kind : int {
  kPlanting = 1,
  kGetItem = 2,
  kProcessedGoods = 8,
  kBuildBuilding = 10,
  kOrder = 11,
  kBuildingUpgrade = 22,
  kBuildLevelUpTo = 44,
};
constexpr int kCottage = 800101;

// The kinds whose progress only the client sees; its request to finish is their report.
constexpr int kReportedByClient[] = {13, 14, 17, 29, 49, 55, 156, 998, 999};
// The kinds that are finished when the client asks; the server finishes all others.
constexpr int kFinishedByClient[] = {8, 9, 10, 13, 14, 17, 29, 49, 55, 156, 998, 999};

// The main task after which the way to the islands is open. The chain has no row of it: the client
// asks after it, and the genie's wishes send a player without a wish star to the islands once it is
// done, so it counts as done from the era that opens the islands.
constexpr int kIslandsTask = 50020012;
constexpr int kIslandsUnlock = 126;

bool Among(const auto& kinds, int kind) {
  return std::ranges::find(kinds, kind) != std::end(kinds);
}

struct RunningTask {
  int id = 0;
  std::map<int, int> reached;  // By target id.

  void Fields(auto& visit) {
    visit("id", id);
    visit("reached", reached);
  }
};

struct Chain {
  static constexpr char kName[] = "tasks";
  std::vector<RunningTask> running;
  std::vector<int> completed;

  void Fields(auto& visit) {
    visit("running", running);
    visit("completed", completed);
  }
};

Chain& ChainOf(Player& player) { return player.Part<Chain>(); }

std::vector<std::pair<int, int>> Targets(const MainTask_Data& row) {
  std::vector<std::pair<int, int>> targets;
  const auto ids = engine::Split(row.TargetId, '|');
  const auto counts = engine::Split(row.TargetCount, '|');
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    targets.emplace_back(engine::ParseInt(ids[i]), engine::ParseInt(counts[i]));
  }
  return targets;
}

Assets RewardOf(const MainTask_Data& row) {
  Assets reward = ParseAssets(row.RewardCurrency, kCurrencyAsset);
  for (const Asset& item : ParseAssets(row.RewardItems, kItemAsset)) reward.push_back(item);
  return reward;
}

Ref<protos::Task> Record(Player& player, const RunningTask& task, int notice) {
  const auto row = player.Row<MainTask_Data>(task.id);
  const auto record = MakeRef<protos::Task>();
  record->taskId = task.id;
  record->noticeClient = notice;
  for (const auto& [target, need] : Targets(*row)) {
    const auto desc = [&](int num) {
      const auto item = MakeRef<protos::ItemDesc>();
      item->itemType = row->TaskType;
      item->itemId = target;
      item->num = num;
      return item;
    };
    record->needItems.push_back(desc(need));
    const auto reached = task.reached.find(target);
    record->completeItems.push_back(desc(reached == task.reached.end() ? 0 : reached->second));
  }
  record->reward = ToMessages(RewardOf(*row));
  return record;
}

// The highest level that the player's buildings of the kind stand at, on the home island.
int HighestLevel(Player& player, int cid) {
  int highest = 0;
  for (const Building& building : IslandBuildingsOfKind(player, kHomeIsland, cid)) {
    highest = std::max(highest, building->level);
  }
  return highest;
}

bool AtTopLevel(Player& player, const Building& building) {
  const auto step =
      player.FindRow<thornvale::BuildUpdate_data>(building->cid * 10 + building->level);
  return step && step->NextId <= 0;
}

// The building stands on the home island, and every one of its kind at its top level.
bool NoneLeftToUpgrade(Player& player, int cid) {
  const auto buildings = IslandBuildingsOfKind(player, kHomeIsland, cid);
  return !buildings.empty() && std::ranges::all_of(buildings, [&](const Building& building) {
    return AtTopLevel(player, building);
  });
}

// A task that asks for a level counts the level that its building already stands at, so that one
// upgraded before the task came is not asked for again. A task that asks for an upgrade of a
// building already at its top level counts as done: the upgrade it asks for does not exist, and
// the task would stay on the strip for good.
RunningTask Started(Player& player, int id) {
  RunningTask task{.id = id};
  const auto row = player.Row<MainTask_Data>(id);
  for (const auto& [target, need] : Targets(*row)) {
    if (row->TaskType == kBuildLevelUpTo)
      task.reached[target] = std::min(need, HighestLevel(player, target));
    else if (row->TaskType == kBuildingUpgrade && NoneLeftToUpgrade(player, target))
      task.reached[target] = need;
  }
  return task;
}

bool IsCompleted(Player& player, int id) {
  return std::ranges::find(ChainOf(player).completed, id) != ChainOf(player).completed.end();
}

bool IsRunning(Player& player, int id) {
  return std::ranges::any_of(ChainOf(player).running,
                             [id](const RunningTask& task) { return task.id == id; });
}

// A task of an activity comes only while that activity runs and opens for the player: its go-to
// leads into the activity, and before it begins the task could be neither worked nor found.
bool LimitsMet(Player& player, const MainTask_Data& row) {
  if (row.LevelLimt > Profile(player).ageLevel) return false;
  if (row.InstanceID != 0 && !HasLanded(player, row.InstanceID)) return false;
  if (row.ActivityID > 0 && !ActivityOpensFor(player, row.ActivityID)) return false;
  for (const std::string& before : engine::Split(row.TaskLimt, '|')) {
    if (!before.empty() && !IsCompleted(player, engine::ParseInt(before))) return false;
  }
  return true;
}

// The rows of the chain, which come along their limits: the era's own tasks are the era track's,
// and those with a weight are only ever picked.
bool OfTheChain(const MainTask_Data& row) {
  return row.TaskSort == 2 && row.IsAgeTask != 1 && row.Weight <= 0;
}

// Each era's chain ends with the cottage's upgrade that opens the next era. A player who upgraded
// the cottage before the chain was done has left that era already: its task would ask for an
// upgrade that is behind them and stand on the strip beside the next era's own.
bool AsksForALeftEra(Player& player, const MainTask_Data& row) {
  return row.TaskType == kBuildingUpgrade && row.TargetId == std::to_string(kCottage) &&
         row.LevelLimt < Profile(player).ageLevel;
}

// The tasks of eras left behind that have come due count as done, with no reward, as they were
// never asked for; so the tasks that wait for them come. Whether any was passed over.
bool PassOverLeftEras(Player& player) {
  bool any = false;
  for (bool passed = true; passed;) {
    passed = false;
    for (const auto& row : player.Rows<MainTask_Data>()) {
      if (!OfTheChain(*row) || IsCompleted(player, row->id) || IsRunning(player, row->id)) continue;
      if (!AsksForALeftEra(player, *row) || !LimitsMet(player, *row)) continue;
      ChainOf(player).completed.push_back(row->id);
      passed = any = true;
    }
  }
  return any;
}

// The rows that may start now and have not.
std::vector<int> Due(Player& player) {
  std::vector<int> due;
  for (const auto& row : player.Rows<MainTask_Data>()) {
    if (!OfTheChain(*row) || IsCompleted(player, row->id) || IsRunning(player, row->id)) continue;
    if (LimitsMet(player, *row)) due.push_back(row->id);
  }
  return due;
}

bool Met(Player& player, const RunningTask& task) {
  const auto row = player.Row<MainTask_Data>(task.id);
  if (Among(kReportedByClient, row->TaskType)) return true;
  return std::ranges::all_of(Targets(*row), [&](const auto& target) {
    const auto reached = task.reached.find(target.first);
    return reached != task.reached.end() && reached->second >= target.second;
  });
}

// The strip loses the task that is done and shows the tasks that come in its place.
void ShowInPlaceOf(Player& player, const RunningTask& done, const std::vector<int>& next) {
  auto& records = player.updates->Task;
  const auto running = [&](int id) {
    const auto& chain = ChainOf(player).running;
    const auto found = std::ranges::find(chain, id, &RunningTask::id);
    return found == chain.end() ? RunningTask{.id = id} : *found;
  };
  if (next.size() == 1) {
    const auto record = Record(player, running(next.front()), kReplace);
    record->replaceTaskId = done.id;
    // The reward of a replacing record is the one that the replaced task paid: the client shows
    // it on the task that is done, not on the one that comes.
    record->reward = ToMessages(RewardOf(*player.Row<MainTask_Data>(done.id)));
    records.push_back(record);
    return;
  }
  records.push_back(Record(player, done, kDelete));
  for (const int nextId : next) records.push_back(Record(player, running(nextId), kAdd));
}

bool IslandsOpen(Player& player) {
  const auto row = player.FindRow<thornvale::Unlock_Data>(kIslandsUnlock);
  return row && Profile(player).ageLevel >= row->Level;
}

// The completed tasks as the client is told of them.
std::vector<int> Completed(Player& player) {
  std::vector<int> ids = ChainOf(player).completed;
  if (IslandsOpen(player) && std::ranges::count(ids, kIslandsTask) == 0)
    ids.push_back(kIslandsTask);
  return ids;
}

void SendCompleted(Player& player) {
  const auto completed = MakeRef<protos::CompletedTask>();
  completed->taskIdList = Completed(player);
  player.updates->completedTask = completed;
}

// The task goes with its reward; the tasks that were waiting for it come in its place.
void Finish(Player& player, int id) {
  auto& running = ChainOf(player).running;
  const auto found = std::ranges::find(running, id, &RunningTask::id);
  const RunningTask done = *found;
  running.erase(found);
  ChainOf(player).completed.push_back(id);
  Grant(player, RewardOf(*player.Row<MainTask_Data>(id)));
  PassOverLeftEras(player);
  const std::vector<int> next = Due(player);
  for (const int nextId : next) running.push_back(Started(player, nextId));
  ShowInPlaceOf(player, done, next);
  SendCompleted(player);
}

// A task of an island counts what is done on that island; a task of no island, what is done on
// any of them.
bool CountsHere(Player& player, const MainTask_Data& row) {
  return row.InstanceID == 0 || row.InstanceID == Profile(player).instanceId;
}

void CountMain(Player& player, TaskProgress& progress) {
  for (RunningTask& task : ChainOf(player).running) {
    const auto row = player.Row<MainTask_Data>(task.id);
    if (row->TaskType != progress.kind || !CountsHere(player, *row)) continue;
    bool changed = false;
    for (const auto& [target, need] : Targets(*row)) {
      if (target != 0 && target != progress.target) continue;
      int& reached = task.reached[target];
      reached = std::min(need, reached + progress.amount);
      changed = true;
    }
    if (changed) player.updates->Task.push_back(Record(player, task, kUpdate));
  }
}

// A level reached counts for the tasks that ask for that building's level.
void CountLevel(Player& player, int cid, int level) {
  for (RunningTask& task : ChainOf(player).running) {
    const auto row = player.Row<MainTask_Data>(task.id);
    if (row->TaskType != kBuildLevelUpTo) continue;
    bool changed = false;
    for (const auto& [target, need] : Targets(*row)) {
      if (target != cid || task.reached[target] >= std::min(need, level)) continue;
      task.reached[target] = std::min(need, level);
      changed = true;
    }
    if (changed) player.updates->Task.push_back(Record(player, task, kUpdate));
  }
}

// What the player did, as progress of the kinds of task that it counts for.
void OnPlanted(Player& player, CropPlanted& planted) {
  player.Raise(TaskProgress{kPlanting, planted.cropCid, 1});
}
void OnReaped(Player& player, CropReaped& reaped) {
  player.Raise(TaskProgress{kGetItem, reaped.cropCid, reaped.count});
}
void OnCollected(Player& player, GoodsCollected& collected) {
  player.Raise(TaskProgress{kGetItem, collected.itemId, collected.count});
  player.Raise(TaskProgress{kProcessedGoods, collected.itemId, collected.count});
}
void OnOrderFilled(Player& player, OrderFilled&) { player.Raise(TaskProgress{kOrder, 0, 1}); }
void OnBuilt(Player& player, BuildingAdded& added) {
  player.Raise(TaskProgress{kBuildBuilding, added.building->cid, 1});
}
void OnUpgraded(Player& player, BuildingUpgraded& upgraded) {
  player.Raise(TaskProgress{kBuildingUpgrade, upgraded.building->cid, 1});
  CountLevel(player, upgraded.building->cid, upgraded.building->level);
}

// The kinds that the server finishes are finished as soon as they are met.
void FinishMet(Player& player, BeforeReply&) {
  for (bool finished = true; finished;) {
    finished = false;
    for (const RunningTask& task : ChainOf(player).running) {
      const auto row = player.Row<MainTask_Data>(task.id);
      if (Among(kFinishedByClient, row->TaskType) || !Met(player, task)) continue;
      Finish(player, task.id);
      finished = true;
      break;
    }
  }
}

void TryFinish(Player& player, const protos::TaskTryFinish_C& request,
               protos::TaskTryFinish_S& reply) {
  const auto& running = ChainOf(player).running;
  const auto task = std::ranges::find(running, request.taskId, &RunningTask::id);
  Require(task != running.end(), kNotFound, "the task is not running");
  const auto row = player.Row<MainTask_Data>(request.taskId);
  Require(request.force || Among(kFinishedByClient, row->TaskType), kBadRequest,
          "the server finishes this task");
  Require(Met(player, *task), kNotReady, "the task's targets are not met");
  Finish(player, request.taskId);
  reply.result = true;
}

void AllCompleted(Player& player, const protos::GetAllCompletedTask_C&,
                  protos::GetAllCompletedTask_S& reply) {
  reply.taskIds = Completed(player);
}

// The running tasks as the server keeps them: need and progress summed over their targets.
void GetAll(Player& player, const protos::TaskGetAll_C&, protos::TaskGetAll_S& reply) {
  for (const RunningTask& task : ChainOf(player).running) {
    const auto row = player.Row<MainTask_Data>(task.id);
    const auto record = reply.dTask.emplace_back(MakeRef<protos::DTask>());
    record->uid = static_cast<int32_t>(player.Uid());
    record->taskId = task.id;
    record->nextTaskId = row->NextTask;
    for (const auto& [target, need] : Targets(*row)) {
      record->needNum += need;
      const auto reached = task.reached.find(target);
      if (reached != task.reached.end()) record->completeNum += reached->second;
    }
  }
}

void TryGet(Player& player, const protos::TaskTryGet_C& request, protos::TaskTryGet_S& reply) {
  reply.result = false;
  for (const int id : request.taskId) {
    const auto row = player.FindRow<MainTask_Data>(id);
    if (!row || IsCompleted(player, id) || IsRunning(player, id)) continue;
    if (!request.force && !LimitsMet(player, *row)) continue;
    ChainOf(player).running.push_back(Started(player, id));
    player.updates->Task.push_back(Record(player, ChainOf(player).running.back(), kAdd));
    reply.result = true;
  }
}

void CheckTask(Player&, const protos::CheckTaskFungas_C& request,
               protos::CheckTaskFungas_S& reply) {
  reply.taskId = request.taskId;
  reply.result = true;
}

void StartChain(Player& player, NewPlayer&) {
  for (const int id : Due(player)) ChainOf(player).running.push_back(Started(player, id));
}

// The tasks of eras left while away are passed over before the completed tasks are told: the
// client takes the login's list only after the first replies that follow it, and a list that
// they had lengthened would come back shorter.
void ShowChain(Player& player, Login& login) {
  PassOverLeftEras(player);
  login.data.allCompletedTasks = Completed(player);
  for (RunningTask& task : ChainOf(player).running) {
    // A level reached while the task was saved without it still counts.
    for (const auto& [target, level] : Started(player, task.id).reached) {
      task.reached[target] = std::max(task.reached[target], level);
    }
  }
  for (const RunningTask& task : ChainOf(player).running) {
    player.updates->Task.push_back(Record(player, task, kAdd));
  }
}

// A new era may open tasks that waited for its level.
void HandOutNewlyDue(Player& player, BeforeReply&) {
  if (PassOverLeftEras(player)) SendCompleted(player);
  for (const int id : Due(player)) {
    ChainOf(player).running.push_back(Started(player, id));
    player.updates->Task.push_back(Record(player, ChainOf(player).running.back(), kAdd));
  }
}

// The era that opens the islands tells the client at once that their task is done.
void OpenTheIslands(Player& player, EraReached& reached) {
  const auto row = player.FindRow<thornvale::Unlock_Data>(kIslandsUnlock);
  if (row && reached.era == row->Level) SendCompleted(player);
}

// The day of the last task picked, or of the first login.
struct Picks {
  static constexpr char kName[] = "random_tasks";
  int64_t day = 0;

  void Fields(auto& visit) { visit("day", day); }
};

bool Pickable(Player& player, const MainTask_Data& row) {
  return row.Weight > 0 && !IsCompleted(player, row.id) && !IsRunning(player, row.id) &&
         LimitsMet(player, row);
}

// Each new day brings one task that the server picks by weight.
void PickForANewDay(Player& player) {
  Picks& picks = player.Part<Picks>();
  if (player.Today() <= picks.day) return;
  picks.day = player.Today();
  std::vector<int> ids;
  std::vector<int> weights;
  for (const auto& row : player.Rows<MainTask_Data>()) {
    if (!Pickable(player, *row)) continue;
    ids.push_back(row->id);
    weights.push_back(row->Weight);
  }
  if (const auto picked = player.PickWeighted(weights)) PickTask(player, ids.at(*picked));
}

// At the first login of a day the pick comes with the batch that follows the login, so the client
// knows by then which activities run.
void PickAtLogin(Player& player, LoginData&) {
  Picks& picks = player.Part<Picks>();
  if (picks.day == 0) picks.day = player.Today();
  PickForANewDay(player);
}

// A day that begins while the player plays brings its pick with the next answer, as it brings the
// day's other tasks: a player who kept playing over midnight waited for it until the next start.
void PickWhenTheDayTurns(Player& player, BeforeReply&) {
  if (player.Part<Picks>().day != 0) PickForANewDay(player);
}

const Feature kTasks("tasks", [](Registry& registry) {
  registry.Route(TryFinish);
  registry.Route(TryGet);
  registry.Route(AllCompleted);
  registry.Route(GetAll);
  registry.Route(CheckTask);
  registry.On(StartChain, Order::Last);
  registry.On(ShowChain);
  registry.On(OnPlanted);
  registry.On(OnReaped);
  registry.On(OnCollected);
  registry.On(OnOrderFilled);
  registry.On(OnBuilt);
  registry.On(OnUpgraded);
  registry.On(CountMain);
  registry.On(FinishMet);
  registry.On(HandOutNewlyDue);
  registry.On(OpenTheIslands);
  registry.On(PickAtLogin);
  registry.On(PickWhenTheDayTurns);
});

}  // namespace

std::vector<int> CompletedTasks(Player& player) { return ChainOf(player).completed; }

// A picked task runs as the chain's do, so that it counts and can be finished.
void PickTask(Player& player, int taskId) {
  ChainOf(player).running.push_back(Started(player, taskId));
  const auto picked = MakeRef<protos::RandomTask>();
  picked->taskId = taskId;
  picked->state = kAdd;
  player.updates->randomTask.push_back(picked);
}

void TakeOverFromTheDevice(Player& player, const std::vector<int>& doneOnDevice) {
  if (doneOnDevice.empty()) return;
  for (const int id : doneOnDevice) {
    if (!IsCompleted(player, id)) ChainOf(player).completed.push_back(id);
  }
  ShowInPlaceOf(player, {.id = doneOnDevice.back()}, RunningTasks(player));
  SendCompleted(player);
}

void CompleteTask(Player& player, int taskId) {
  std::erase_if(ChainOf(player).running,
                [taskId](const RunningTask& task) { return task.id == taskId; });
  if (!IsCompleted(player, taskId)) ChainOf(player).completed.push_back(taskId);
}

void GiveTask(Player& player, int taskId) {
  ChainOf(player).running.push_back(Started(player, taskId));
  player.updates->Task.push_back(Record(player, ChainOf(player).running.back(), kAdd));
}

void HandOutTask(Player& player, int taskId, int done) {
  std::erase_if(ChainOf(player).running,
                [done](const RunningTask& task) { return task.id == done; });
  ChainOf(player).completed.push_back(done);
  ChainOf(player).running.push_back(Started(player, taskId));
  ShowInPlaceOf(player, {.id = done}, {taskId});
  SendCompleted(player);
}

std::vector<int> RunningTasks(Player& player) {
  std::vector<int> ids;
  for (const RunningTask& task : ChainOf(player).running) ids.push_back(task.id);
  return ids;
}

}  // namespace sandbox
