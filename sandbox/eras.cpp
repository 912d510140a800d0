// The era track: each era level has its tasks, which the server counts; when all are done, the
// cottage's upgrade may start, and its end raises the era level.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <utility>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/task_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/AgeLevelUp.h"
#include "tables/MainTask.h"

namespace sandbox {
namespace {

using thornvale::AgeLevelUp_Data;
using thornvale::MainTask_Data;

constexpr int kCottage = 800101;
constexpr int kPartial = 0;
constexpr int kWhole = 1;
constexpr int kDone = 0;
// The kinds of era task that this server counts.
constexpr int kGetItem = 2;
constexpr int kBuildBuilding = 10;
constexpr int kCurrencyAdd = 33;

using Progress = CountedTask;

struct EraTasks {
  static constexpr char kName[] = "era_tasks";
  int level = 0;  // The era level that the tasks belong to.
  std::map<int, Progress> byTask;

  void Fields(auto& visit) {
    visit("level", level);
    visit("byTask", byTask);
  }
};

int TargetCount(Player& player, int taskId) {
  const auto row = player.FindRow<MainTask_Data>(taskId);
  return row ? std::max(1, std::atoi(row->TargetCount.c_str())) : 1;
}

Ref<protos::AgeTaskList> Record(int taskId, const Progress& progress) {
  const auto record = MakeRef<protos::AgeTaskList>();
  record->taskId = taskId;
  record->curNum = progress.curNum;
  record->taskState = progress.state;
  return record;
}

void SendWhole(Player& player) {
  const auto bean = MakeRef<protos::AgeTaskBean>();
  bean->type = kWhole;
  for (const auto& [taskId, progress] : player.Part<EraTasks>().byTask)
    bean->ageTaskList.push_back(Record(taskId, progress));
  player.updates->ageTaskBean = bean;
}

// Into the whole list when the reply carries one already.
void SendOne(Player& player, int taskId, const Progress& progress) {
  Ref<protos::AgeTaskBean>& bean = player.updates->ageTaskBean;
  if (bean && bean->type == kWhole) return SendWhole(player);
  if (!bean) {
    bean = MakeRef<protos::AgeTaskBean>();
    bean->type = kPartial;
  }
  bean->ageTaskList.push_back(Record(taskId, progress));
}

// The tasks that the era level's row lists, none begun.
std::map<int, Progress> FreshTasks(Player& player, int level) {
  std::map<int, Progress> fresh;
  if (const auto row = player.FindRow<AgeLevelUp_Data>(level)) {
    for (const std::string& id : engine::Split(row->IraTaskIds, '|')) {
      if (const auto taskId = engine::TryParseInt(id)) fresh[*taskId] = {};
    }
  }
  return fresh;
}

// The tasks of the era level that the player stands on, begun afresh and sent whole when that
// level changes. A list left empty because its level had no rows yet fills once they come; one
// that holds tasks, begun, done or not, is never begun again.
EraTasks& TasksOfLevel(Player& player) {
  EraTasks& tasks = player.Part<EraTasks>();
  const int level = Profile(player).ageLevel;
  if (tasks.level == level && !tasks.byTask.empty()) return tasks;
  std::map<int, Progress> fresh = FreshTasks(player, level);
  if (tasks.level == level && fresh.empty()) return tasks;
  tasks = {.level = level, .byTask = std::move(fresh)};
  SendWhole(player);
  return tasks;
}

// What comes before the first login, such as a new player's goods, counts for no task.
void Count(Player& player, int kind, int targetId, int amount) {
  if (player.Part<EraTasks>().level == 0) return;
  for (auto& [taskId, progress] : TasksOfLevel(player).byTask) {
    const auto row = player.FindRow<MainTask_Data>(taskId);
    if (!row || progress.state == kDone || row->TaskType != kind) continue;
    if (std::atoi(row->TargetId.c_str()) != targetId) continue;
    const int target = TargetCount(player, taskId);
    progress.curNum = std::min(target, progress.curNum + amount);
    if (progress.curNum >= target) progress.state = kDone;
    SendOne(player, taskId, progress);
  }
}

void CountGains(Player& player, AssetChanged& changed) {
  if (changed.change.num <= 0) return;
  if (changed.change.kind == kItemAsset)
    Count(player, kGetItem, changed.change.cid, changed.change.num);
  if (changed.change.kind == kCurrencyAsset)
    Count(player, kCurrencyAdd, changed.change.cid, changed.change.num);
}

void CountBuildings(Player& player, BuildingAdded& added) {
  Count(player, kBuildBuilding, added.building->cid, 1);
}

bool AllDone(Player& player) {
  for (const auto& [taskId, progress] : TasksOfLevel(player).byTask) {
    if (progress.state != kDone) return false;
  }
  return true;
}

// The cottage's upgrade is the step to the next era, so it waits for the era's tasks.
void HoldTheCottage(Player& player, UpgradeStarting& starting) {
  if (starting.building->cid == kCottage)
    Require(AllDone(player), kLocked, "the era's tasks are not done");
}

void RaiseTheEra(Player& player, BuildingUpgraded& upgraded) {
  if (upgraded.building->cid != kCottage) return;
  protos::User& user = Profile(player);
  const auto left = player.FindRow<AgeLevelUp_Data>(user.ageLevel);
  if (!left || !player.FindRow<AgeLevelUp_Data>(user.ageLevel + 1)) return;
  Grant(player, ParseAssets(left->RewardCurrencies, kCurrencyAsset));
  Grant(player, ParseAssets(left->RewardItem, kItemAsset));
  // The level gift, which the client only shows.
  Grant(player, ParseAssets(left->LevelReward));
  ++user.ageLevel;
  ReportProfile(player).isAgeLevelUp = true;
  TasksOfLevel(player);
  player.Raise(EraReached{user.ageLevel});
}

void SendAtLogin(Player& player, Login&) {
  TasksOfLevel(player);
  SendWhole(player);
}

// The level may also move by other ways; its tasks follow it.
void FollowTheLevel(Player& player, BeforeReply&) {
  if (player.Part<EraTasks>().level != 0) TasksOfLevel(player);
}

const Feature kEras("eras", [](Registry& registry) {
  registry.On(HoldTheCottage);
  registry.On(CountGains);
  registry.On(CountBuildings);
  registry.On(RaiseTheEra);
  registry.On(SendAtLogin);
  registry.On(FollowTheLevel);
});

}  // namespace
}  // namespace sandbox
