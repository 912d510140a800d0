// The Deza activity: while it runs, each of the group's grids holds one task that the energy and
// diamonds spent and the things cleared advance. A finished task pays its reward and its score and
// gives the grid its next task, until the period's number of tasks is reached; a new period deals
// the grids again. The score reaches stages, each claimed once, and once every grid is done the box
// opens, once. A task, a stage or the box may hold a mystery box, drawn and granted on the spot.
#include "sandbox/deza.h"

#include <algorithm>
#include <functional>

#include "engine/base/parse.h"
#include "engine/base/text.h"

#include "protos/deza.h"
#include "protos/login.h"
#include "sandbox/activities.h"
#include "sandbox/blind_boxes.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "tables/ActivityDeZa.h"
#include "tables/Champion.h"
#include "tables/Ground.h"

namespace sandbox {
namespace {

constexpr int kDeza = 57;
constexpr int kRunning = 1;
constexpr int kDone = 2;
constexpr int kBoxOpened = 2;

// The kinds of Deza task that the sandbox counts, as the Deza table numbers them.
constexpr int kSpendEnergyTask = 5;
constexpr int kSpendDiamondsTask = 24;
// Its target is a building tag: clearing a thing of that tag counts.
constexpr int kClearTagTask = 30;

using Config = Ref<thornvale::ActivityDeZa_Config>;
using Task = Ref<thornvale::ActivityDeZa_Data>;

// The group that the running run names, or the first Deza group for a run that names none.
Config GroupOf(Player& player) {
  const auto activity = RunningActivity(player, kDeza);
  const int named = activity ? activity->giftGroupId : 0;
  Config first;
  for (const auto& row : player.Rows<thornvale::ActivityDeZa_Config>()) {
    if (row->ActivityType != kDeza) continue;
    if (row->GroupID == named) return row;
    if (!first) first = row;
  }
  return first;
}

int64_t PeriodMs(const thornvale::ActivityDeZa_Config& group) {
  return static_cast<int64_t>(std::max(group.RefreshTime, 1)) * 1000;
}

Ref<protos::DezaTaskBean> GridOn(Player& player, int gridId, const Task& task) {
  const auto grid = MakeRef<protos::DezaTaskBean>();
  grid->gridId = gridId;
  grid->taskId = task->TaskId;
  grid->needNum = task->NeedNum;
  grid->gridState = kRunning;
  return grid;
}

// A grid begins with its task group's first task.
Task FirstTask(Player& player, int taskGroup) {
  Task first;
  for (const auto& row : player.Rows<thornvale::ActivityDeZa_Data>()) {
    if (row->TaskGroup != taskGroup) continue;
    if (row->OriginTask == 1) return row;
    if (!first) first = row;
  }
  return first;
}

void DealGrids(Player& player, const thornvale::ActivityDeZa_Config& group) {
  DezaRun& run = player.Part<DezaRun>();
  run.grids.clear();
  run.todayTaskNum = 0;
  for (const auto& row : player.Rows<thornvale::ActivityDeZa_TaskType>()) {
    if (row->GroupID != group.GroupID) continue;
    if (const Task task = FirstTask(player, row->TaskGroup))
      run.grids[row->GridId] = GridOn(player, row->GridId, task);
  }
}

// A new run starts afresh; a new period deals the grids again.
bool Settle(Player& player) {
  const auto activity = RunningActivity(player, kDeza);
  const Config group = GroupOf(player);
  if (!activity || !group) return false;
  DezaRun& run = player.Part<DezaRun>();
  if (run.batch != activity->icon) {
    run = DezaRun{};
    run.batch = activity->icon;
    run.periodStart = activity->startTime;
    DealGrids(player, *group);
  }
  if (player.Now() >= run.periodStart + PeriodMs(*group)) {
    const int64_t periods = (player.Now() - run.periodStart) / PeriodMs(*group);
    run.periodStart += periods * PeriodMs(*group);
    DealGrids(player, *group);
  }
  return true;
}

Ref<protos::ActivityDezaData> Record(Player& player) {
  const auto activity = RunningActivity(player, kDeza);
  const Config group = GroupOf(player);
  const DezaRun& run = player.Part<DezaRun>();
  const auto record = MakeRef<protos::ActivityDezaData>();
  record->curPoint = run.curPoint;
  record->endTime = activity->endTime;
  for (const auto& [gridId, grid] : run.grids) record->dezaTaskBean.push_back(grid);
  record->todayTaskNum = run.todayTaskNum;
  record->boxState = run.boxState;
  record->activityId = activity->icon;
  record->taskRefreshTime = std::min(run.periodStart + PeriodMs(*group), activity->endTime);
  record->alreadyGetIdList = run.claimed;
  record->groupId = group->GroupID;
  record->themeId = group->ThemeId;
  return record;
}

// What the mystery box of that id held, drawn and granted; nothing for none.
std::vector<Ref<protos::Assets>> OpenMysteryBox(Player& player, int boxId) {
  if (boxId <= 0) return {};
  const Assets drawn = DrawBlindBox(player, boxId);
  Grant(player, drawn);
  return ToMessages(drawn);
}

int BoxIdOf(const std::string& text) { return engine::TryParseInt(text).value_or(0); }

Ref<protos::ActivityDezaDataBean> Change(const DezaRun& run,
                                         const Ref<protos::DezaTaskBean>& grid) {
  const auto change = MakeRef<protos::ActivityDezaDataBean>();
  change->dezaTaskBean = MakeRef<protos::DezaTaskBean>(*grid);
  change->todayTaskNum = run.todayTaskNum;
  change->curPoint = run.curPoint;
  return change;
}

// Once the period's tasks are all done, every grid rests until the next period.
void CloseAllGrids(Player& player) {
  DezaRun& run = player.Part<DezaRun>();
  for (auto& [gridId, grid] : run.grids) {
    if (grid->gridState == kDone) continue;
    grid->gridState = kDone;
    player.updates->dezaTaskBean.push_back(Change(run, grid));
  }
}

void Finish(Player& player, const thornvale::ActivityDeZa_Config& group,
            Ref<protos::DezaTaskBean>& grid, const Task& task) {
  DezaRun& run = player.Part<DezaRun>();
  const Assets reward = ParseAssets(task->Reward);
  Grant(player, reward);
  run.curPoint += task->RewardIntegral;
  ++run.todayTaskNum;
  const auto finished = Change(run, grid);
  finished->getScoreNum = task->RewardIntegral;
  finished->assets = ToMessages(reward);
  finished->blindBoxAssets = OpenMysteryBox(player, task->RewardBlindbox);
  player.updates->dezaTaskBean.push_back(finished);
  const Task next =
      task->NextID > 0 ? player.FindRow<thornvale::ActivityDeZa_Data>(task->NextID) : nullptr;
  if (next && run.todayTaskNum < group.MaxTaskNum) {
    grid = GridOn(player, grid->gridId, next);
  } else {
    grid->gridState = kDone;
  }
  player.updates->dezaTaskBean.push_back(Change(run, grid));
  if (run.todayTaskNum >= group.MaxTaskNum) CloseAllGrids(player);
}

// Adds to each running grid whose task is of the kind and whose target `fits`.
void Count(Player& player, int kind, int amount, const std::function<bool(int target)>& fits) {
  if (amount <= 0 || !Settle(player)) return;
  const Config group = GroupOf(player);
  DezaRun& run = player.Part<DezaRun>();
  for (auto& [gridId, grid] : run.grids) {
    if (grid->gridState != kRunning) continue;
    const Task task = player.FindRow<thornvale::ActivityDeZa_Data>(grid->taskId);
    if (!task || task->TaskType != kind || !fits(task->TargetId)) continue;
    grid->curNum = std::min(grid->curNum + amount, grid->needNum);
    if (grid->curNum >= grid->needNum) {
      Finish(player, *group, grid, task);
    } else {
      player.updates->dezaTaskBean.push_back(Change(run, grid));
    }
  }
}

bool AnyTarget(int) { return true; }

void CountSpending(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  if (change.kind != kCurrencyAsset || change.num >= 0) return;
  if (change.cid == kEnergy) Count(player, kSpendEnergyTask, -change.num, AnyTarget);
  if (change.cid == kDiamonds) Count(player, kSpendDiamondsTask, -change.num, AnyTarget);
}

bool HasTag(const std::string& tags, int tag) {
  return std::ranges::any_of(engine::Split(tags, '|'), [tag](const std::string& part) {
    return engine::TryParseInt(part) == tag;
  });
}

void CountClearing(Player& player, ThingCleared& cleared) {
  const auto tile = player.FindRow<thornvale::Ground_tile>(cleared.cid);
  if (!tile) return;
  Count(player, kClearTagTask, 1, [&](int tag) { return HasTag(tile->BuildingTag, tag); });
}

void AtLogin(Player& player, Login&) {
  if (Settle(player)) player.updates->activityDezaData = Record(player);
}

void SendTasks(Player& player, const protos::GetDezaTask_C&, protos::GetDezaTask_S& reply) {
  Require(Settle(player), kLocked, "the Deza activity does not run");
  reply.dezaData = Record(player);
}

void ClaimStage(Player& player, const protos::GetDezaStageReward_C& request,
                protos::GetDezaStageReward_S& reply) {
  Require(Settle(player), kLocked, "the Deza activity does not run");
  DezaRun& run = player.Part<DezaRun>();
  const auto stage = player.Row<thornvale::Champion_TimeLimit>(request.giftId);
  Require(stage->groupId == GroupOf(player)->GroupID, kBadRequest, "not a stage of this group");
  Require(run.curPoint >= stage->Experience, kNotReady, "the stage is not reached");
  Require(std::ranges::count(run.claimed, stage->id) == 0, kNotReady, "the stage is claimed");
  run.claimed.push_back(stage->id);
  const Assets reward = ParseAssets(stage->RewardItemTeam);
  Grant(player, reward);
  reply.giftId = stage->id;
  reply.alreadyGetIdList = run.claimed;
  reply.reward = ToMessages(reward);
  reply.blindBoxAssets = OpenMysteryBox(player, BoxIdOf(stage->BlindBoxID));
}

void OpenBox(Player& player, const protos::GetDezaBoxReward_C&, protos::GetDezaBoxReward_S& reply) {
  Require(Settle(player), kLocked, "the Deza activity does not run");
  DezaRun& run = player.Part<DezaRun>();
  const Config group = GroupOf(player);
  Require(group->IsHaveBox == 1, kBadRequest, "the group has no box");
  Require(run.boxState != kBoxOpened, kNotReady, "the box is open");
  Require(std::ranges::all_of(run.grids,
                              [](const auto& grid) { return grid.second->gridState == kDone; }),
          kNotReady, "a grid is not done");
  run.boxState = kBoxOpened;
  const Assets reward = ParseAssets(group->BoxReward);
  Grant(player, reward);
  reply.boxState = run.boxState;
  reply.reward = ToMessages(reward);
  reply.blindBoxAssets = OpenMysteryBox(player, BoxIdOf(group->BoxBlindBox));
}

const Feature kDezaFeature("deza", [](Registry& registry) {
  registry.On(AtLogin);
  registry.On(CountSpending);
  registry.On(CountClearing);
  registry.Route(SendTasks);
  registry.Route(ClaimStage);
  registry.Route(OpenBox);
});

}  // namespace

}  // namespace sandbox
