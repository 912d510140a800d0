// The daily tasks of activities: the server counts them, a claim turns the finished ones into the
// activity's score, and the score opens its reward boxes, each claimed once.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

#include "protos/daily_task.h"
#include "protos/task_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityDailyTask.h"

namespace sandbox {
namespace {

using thornvale::ActivityDailyTask_ActivityReward;
using thornvale::ActivityDailyTask_Data;

enum State : int { kClaimed = 0, kRunning = 1, kFinished = 2 };
constexpr int kGetItem = 2;
constexpr int kCurrencyAdd = 33;
// The entry of every activity together, which the red dot reads.
constexpr int kAllActivities = 0;

using Progress = CountedTask;

struct Page {
  std::map<int, Progress> tasks;
  int score = 0;
  std::set<int> claimedBoxes;
  int64_t day = -1;  // The day that the page counts.

  void Fields(auto& visit) {
    visit("tasks", tasks);
    visit("score", score);
    visit("claimedBoxes", claimedBoxes);
    visit("day", day);
  }
};

struct DailyTasks {
  static constexpr char kName[] = "daily_tasks";
  std::map<int, Page> byActivity;

  void Fields(auto& visit) { visit("byActivity", byActivity); }
};

// An activity's page as it counts today: each day it begins afresh.
Page& PageOf(Player& player, int activityId) {
  Page& page = player.Part<DailyTasks>().byActivity[activityId];
  if (page.day == player.Today()) return page;
  page = {.day = player.Today()};
  for (const auto& row : player.Rows<ActivityDailyTask_Data>()) {
    if (row->ActivityID == activityId) page.tasks[row->id] = {};
  }
  return page;
}

std::set<int> Activities(Player& player) {
  std::set<int> activities;
  for (const auto& row : player.Rows<ActivityDailyTask_Data>()) activities.insert(row->ActivityID);
  return activities;
}

std::vector<Ref<ActivityDailyTask_ActivityReward>> BoxesOf(Player& player, int activityId) {
  std::vector<Ref<ActivityDailyTask_ActivityReward>> boxes;
  for (const auto& row : player.Rows<ActivityDailyTask_ActivityReward>()) {
    if (row->DupID == activityId) boxes.push_back(row);
  }
  return boxes;
}

void ReportClaimable(Player& player) {
  int allTasks = 0;
  int allBoxes = 0;
  auto& list = player.updates->dailyTaskCanGetNums;
  list.clear();
  for (const int activityId : Activities(player)) {
    const Page& page = PageOf(player, activityId);
    const auto entry = MakeRef<protos::DailyTaskCanGetNum>();
    entry->activityId = activityId;
    for (const auto& [taskId, progress] : page.tasks) entry->taskNum += progress.state == kFinished;
    for (const auto& box : BoxesOf(player, activityId))
      entry->giftNum += page.score >= box->Integral && !page.claimedBoxes.contains(box->id);
    allTasks += entry->taskNum;
    allBoxes += entry->giftNum;
    list.push_back(entry);
  }
  const auto all = MakeRef<protos::DailyTaskCanGetNum>();
  all->activityId = kAllActivities;
  all->taskNum = allTasks;
  all->giftNum = allBoxes;
  list.push_back(all);
}

// What the player does counts from the day's start, whether or not the page was opened.
void Count(Player& player, int kind, int targetId, int amount) {
  bool changed = false;
  for (const int activityId : Activities(player)) {
    for (auto& [taskId, progress] : PageOf(player, activityId).tasks) {
      const auto row = player.FindRow<ActivityDailyTask_Data>(taskId);
      if (!row || row->TaskType != kind || row->TargetId != targetId) continue;
      if (progress.state != kRunning) continue;
      const int target = std::max(1, std::atoi(row->TargetCount.c_str()));
      progress.curNum = std::min(target, progress.curNum + amount);
      if (progress.curNum >= target) progress.state = kFinished;
      changed = true;
    }
  }
  if (changed) ReportClaimable(player);
}

void CountGains(Player& player, AssetChanged& changed) {
  if (changed.change.num <= 0) return;
  const int kind = changed.change.kind == kItemAsset ? kGetItem : kCurrencyAdd;
  Count(player, kind, changed.change.cid, changed.change.num);
}

// The HUD's badge counts what waits from the start, before the page is ever opened.
void ReportAtLogin(Player& player, Login&) { ReportClaimable(player); }

void SendPage(Player& player, const protos::GetDailyTask_C& request,
              protos::GetDailyTask_S& reply) {
  const Page& page = PageOf(player, request.activityId);
  reply.activityId = request.activityId;
  reply.curScore = page.score;
  for (const auto& [taskId, progress] : page.tasks) {
    const auto task = MakeRef<protos::DailyTask>();
    task->taskID = taskId;
    task->taskState = progress.state;
    task->curNum = progress.curNum;
    reply.dailyTaskList.push_back(task);
  }
  reply.receiveGiftIdList.assign(page.claimedBoxes.begin(), page.claimedBoxes.end());
  ReportClaimable(player);
}

// One claim takes every finished task of the activity. The page's claim-all button asks even when
// none is finished, and is answered with an empty list.
void ClaimTasks(Player& player, const protos::GetDailyTaskReward_C& request,
                protos::GetDailyTaskReward_S& reply) {
  Page& page = PageOf(player, request.activityId);
  for (auto& [taskId, progress] : page.tasks) {
    if (progress.state != kFinished) continue;
    progress.state = kClaimed;
    page.score += player.Row<ActivityDailyTask_Data>(taskId)->TaskScoreNumber;
    reply.receiveTaskIdList.push_back(taskId);
  }
  reply.activityId = request.activityId;
  reply.getType = request.getType;
  reply.curScore = page.score;
  reply.receiveGiftIdList.assign(page.claimedBoxes.begin(), page.claimedBoxes.end());
  ReportClaimable(player);
}

void ClaimBox(Player& player, const protos::TryGetDailyTaskGift_C& request,
              protos::TryGetDailyTaskGift_S& reply) {
  Page& page = PageOf(player, request.activityId);
  const auto box = player.Row<ActivityDailyTask_ActivityReward>(request.giftId);
  Require(box->DupID == request.activityId, kBadRequest, "the box is another activity's");
  Require(page.score >= box->Integral, kLocked, "the score is short of the box");
  Require(page.claimedBoxes.insert(box->id).second, kBadRequest, "claimed already");
  const Assets rewards = ParseAssets(box->Reward);
  Grant(player, rewards);
  reply.activityId = request.activityId;
  reply.giftId = request.giftId;
  reply.assets = ToMessages(rewards);
  ReportClaimable(player);
}

const Feature kDailyTasks("daily_tasks", [](Registry& registry) {
  registry.Route(SendPage);
  registry.Route(ClaimTasks);
  registry.Route(ClaimBox);
  registry.On(CountGains);
  registry.On(ReportAtLogin);
});

}  // namespace
}  // namespace sandbox
