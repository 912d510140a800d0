// The time-limited duplicates: while a duplicate's run goes, plantings, harvests, goods and board
// orders advance its tasks; a done task is claimed once for its score, and the score opens the
// run's gifts, each paid once. Each map of the duplicate whose finishing task is done pays the
// finish reward of the run's reward group, once. The player stands in a group and a final list
// with the duplicate's robots. Everything is kept by the run, so a new run of the same island
// starts afresh.
#include "sandbox/duplicates.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity.h"
#include "protos/duplicate.h"
#include "protos/login_data.h"
#include "protos/task_records.h"
#include "sandbox/activities.h"
#include "sandbox/blind_boxes.h"
#include "sandbox/discounts.h"
#include "sandbox/purchases.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/Instance.h"
#include "tables/LimitTimeActivity.h"
#include "tables/Robot.h"
#include "tables/TimeLimitDuplicate.h"

namespace sandbox {
namespace {

constexpr int kDuplicateActivity = 2;
// The activities for which a run may drop more on a map's finish.
constexpr int kLotteryType = 36;
constexpr int kLuckyOarType = 48;
// The kinds of task that only a duplicate counts: a landing on the island of its target, a gain
// of its target item, and a thing of its target cleared.
constexpr int kLandingTask = 19;
constexpr int kGatheringTask = 20;
constexpr int kClearingTask = 22;
constexpr int kClaimed = 0;
constexpr int kRunning = 1;
constexpr int kDone = 2;

using Task = Ref<thornvale::TimeLimitDuplicate_Task>;
using Gift = Ref<thornvale::TimeLimitDuplicate_ProgressReward>;

struct DuplicateRun {
  int instanceId = 0;
  int score = 0;
  std::map<int, CountedTask> tasks;
  std::set<int> gifts;
  std::set<int> finished;  // The maps whose finish reward was paid.

  void Fields(auto& visit) {
    visit("instanceId", instanceId);
    visit("score", score);
    visit("tasks", tasks);
    visit("gifts", gifts);
    visit("finished", finished);
  }
};

// Kept by the run's server id.
struct Duplicates {
  static constexpr char kName[] = "duplicates";
  std::map<int, DuplicateRun> runs;

  void Fields(auto& visit) { visit("runs", runs); }
};

// Also while a bought extension runs.
bool Runs(Player& player, const protos::ActivityInfo& activity) {
  return activity.activityType == kDuplicateActivity && HasBegun(player, activity) &&
         (player.Now() < activity.endTime || player.Now() < activity.delayEndTime);
}

Ref<thornvale::LimitTimeActivity_LimitTime> RowOf(Player& player, int instanceId) {
  for (const auto& row : player.Rows<thornvale::LimitTimeActivity_LimitTime>()) {
    if (row->tpye == kDuplicateActivity && row->instanceId == instanceId) return row;
  }
  return nullptr;
}

std::vector<Ref<protos::ActivityInfo>> RunningDuplicates(Player& player) {
  std::vector<Ref<protos::ActivityInfo>> running;
  for (const auto& activity : ScheduledActivities(player)) {
    if (Runs(player, *activity)) running.push_back(activity);
  }
  return running;
}

int Needed(const thornvale::TimeLimitDuplicate_Task& task) {
  return std::max(engine::TryParseInt(task.CompleteNumber).value_or(1), 1);
}

std::vector<Task> TasksOf(Player& player, int instanceId) {
  std::vector<Task> tasks;
  for (const auto& row : player.Rows<thornvale::TimeLimitDuplicate_Task>()) {
    if (row->DupID == instanceId) tasks.push_back(row);
  }
  return tasks;
}

// The run of the duplicate, begun with its tasks at nothing done. A task that the tables have
// gained since the run began joins it in the same way.
DuplicateRun& RunOf(Player& player, const protos::ActivityInfo& activity) {
  DuplicateRun& run = player.Part<Duplicates>().runs[activity.icon];
  if (run.instanceId == 0) run.instanceId = activity.instanceId;
  for (const Task& task : TasksOf(player, run.instanceId)) run.tasks.try_emplace(task->id);
  return run;
}

DuplicateRun& RunningRun(Player& player, int instanceId) {
  for (const auto& activity : RunningDuplicates(player)) {
    if (activity->instanceId == instanceId) return RunOf(player, *activity);
  }
  Refuse(kLocked, "the duplicate does not run");
}

// The runs that are still listed, while they run, while their extension is offered and while a
// bought extension lasts: their tasks, gifts, rankings and finish rewards may be looked at all
// that while.
std::vector<Ref<protos::ActivityInfo>> ListedDuplicates(Player& player) {
  std::vector<Ref<protos::ActivityInfo>> listed;
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType == kDuplicateActivity && HasBegun(player, *activity))
      listed.push_back(activity);
  }
  return listed;
}

Ref<protos::ActivityInfo> ListedActivity(Player& player, int instanceId) {
  for (const auto& activity : ListedDuplicates(player)) {
    if (activity->instanceId == instanceId) return activity;
  }
  Refuse(kLocked, "the duplicate does not run");
}

DuplicateRun& ListedRun(Player& player, int instanceId) {
  return RunOf(player, *ListedActivity(player, instanceId));
}

Ref<protos::DuplicateItem> TaskRecord(Player& player, const DuplicateRun& run, int taskId,
                                      const CountedTask& state) {
  const Task row = player.Row<thornvale::TimeLimitDuplicate_Task>(taskId);
  const auto item = MakeRef<protos::DuplicateItem>();
  item->taskID = std::to_string(taskId);
  item->taskState = state.state;
  item->curNum = state.curNum;
  item->sum = Needed(*row);
  item->awardNum = row->RewardIntegral;
  item->pramaryKey = taskId;
  item->duplicateID = run.instanceId;
  return item;
}

std::vector<Ref<protos::DuplicateGiftItem>> GiftRecords(Player& player, const DuplicateRun& run) {
  std::vector<Ref<protos::DuplicateGiftItem>> gifts;
  for (const Gift& row : player.Rows<thornvale::TimeLimitDuplicate_ProgressReward>()) {
    if (row->DupID != run.instanceId) continue;
    const auto gift = MakeRef<protos::DuplicateGiftItem>();
    gift->giftID = row->id;
    gift->giftState = run.gifts.contains(row->id)  ? kClaimed
                      : run.score >= row->Integral ? kDone
                                                   : kRunning;
    gift->giftAward = row->Reward;
    gifts.push_back(gift);
  }
  return gifts;
}

void Describe(Player& player, DuplicateRun& run, protos::GetDuplicateAward_S& reply) {
  reply.instanceId = run.instanceId;
  reply.curLevel = run.score;
  for (const auto& [taskId, state] : run.tasks)
    reply.duplicateItemMap.push_back(TaskRecord(player, run, taskId, state));
  reply.duplicateGiftItemMap = GiftRecords(player, run);
}

template <class Bean>
std::vector<Ref<Bean>> BoardOf(Player& player, const DuplicateRun& run) {
  std::vector<Ref<Bean>> board;
  const protos::User& profile = Profile(player);
  board.push_back(Entry<Bean>(player.Uid(), profile.name, profile.level, profile.icon,
                              profile.iconB, run.score));
  for (const auto& ranked : player.Rows<thornvale::Robot_Ranking>()) {
    if (ranked->Type != kDuplicateActivity) continue;
    const auto robot = player.FindRow<thornvale::Robot_Robot>(ranked->RobotId);
    if (robot)
      board.push_back(
          Entry<Bean>(0, robot->Name, robot->Level, robot->Icon, robot->Frame, ranked->Min));
  }
  RankByTotal(board);
  return board;
}

int OwnRank(Player& player, const DuplicateRun& run) {
  for (const auto& entry : BoardOf<protos::RankingBean>(player, run)) {
    if (entry->userId == player.Uid()) return entry->ranking;
  }
  return 0;
}

// Tells the client of a task that moved and of the rank that it may have changed.
void Push(Player& player, const DuplicateRun& run, int taskId) {
  auto& pushed = player.updates->timeLimitRanking;
  if (!pushed) pushed = MakeRef<protos::TimeLimitDuplicateRanking>();
  pushed->timeLimitItem.push_back(TaskRecord(player, run, taskId, run.tasks.at(taskId)));
  const auto rank = MakeRef<protos::DuplicateRankItem>();
  rank->instanceId = run.instanceId;
  rank->rankNum = OwnRank(player, run);
  rank->integralNum = run.score;
  pushed->myRanking = {rank};
}

void Count(Player& player, int kind, int target, int amount) {
  if (amount <= 0) return;
  for (const auto& activity : RunningDuplicates(player)) {
    DuplicateRun& run = RunOf(player, *activity);
    for (auto& [taskId, state] : run.tasks) {
      const Task row = player.FindRow<thornvale::TimeLimitDuplicate_Task>(taskId);
      if (state.state != kRunning || !row || row->TaskType != kind ||
          (row->TargetId != 0 && row->TargetId != target))
        continue;
      state.curNum = std::min(state.curNum + amount, Needed(*row));
      if (state.curNum >= Needed(*row)) state.state = kDone;
      Push(player, run, taskId);
    }
  }
}

void InBatch(Player& player, LoginData& login) {
  const auto running = RunningDuplicates(player);
  if (running.empty()) return;
  if (!login.batch.activityDataBean)
    login.batch.activityDataBean = MakeRef<protos::ActivityDataBean>();
  for (const auto& activity : running) {
    const auto awards = MakeRef<protos::GetDuplicateAward_S>();
    Describe(player, RunOf(player, *activity), *awards);
    login.batch.activityDataBean->getDuplicateAwardList.push_back(awards);
  }
}

void SendAwards(Player& player, const protos::GetDuplicateAward_C& request,
                protos::GetDuplicateAward_S& reply) {
  Describe(player, ListedRun(player, request.activityType), reply);
}

void ClaimTask(Player& player, const protos::LimitFinishTask_C& request,
               protos::LimitFinishTask_S& reply) {
  DuplicateRun& run = RunningRun(player, request.activityType);
  const std::optional<int> taskId = engine::TryParseInt(request.taskId);
  Require(taskId && run.tasks.contains(*taskId), kNotFound, "no such task of the duplicate");
  CountedTask& state = run.tasks.at(*taskId);
  Require(state.state == kDone, kNotReady, "the task is not done, or claimed");
  state.state = kClaimed;
  run.score += player.Row<thornvale::TimeLimitDuplicate_Task>(*taskId)->RewardIntegral;
  Push(player, run, *taskId);
  reply.score = run.score;
  reply.giftMap = GiftRecords(player, run);
  reply.instanceId = run.instanceId;
}

void ClaimGift(Player& player, const protos::TryGetDuplicateGift_C& request,
               protos::TryGetDuplicateGift_S& reply) {
  DuplicateRun& run = RunningRun(player, request.activityType);
  const Gift row = player.Row<thornvale::TimeLimitDuplicate_ProgressReward>(request.giftId);
  Require(row->DupID == run.instanceId, kBadRequest, "not a gift of this duplicate");
  Require(!run.gifts.contains(row->id), kNotReady, "the gift is claimed");
  Require(run.score >= row->Integral, kNotReady, "the score is short");
  run.gifts.insert(row->id);
  const Assets reward = ParseAssets(row->Reward);
  Grant(player, reward);
  reply.giftItems = GiftRecords(player, run);
  reply.score = run.score;
  reply.instanceId = run.instanceId;
  reply.assets = ToMessages(reward);
}

// The run's finish rewards come from the group that member "1" of its terms names; 0 without one.
int RewardGroupOf(const protos::ActivityInfo& activity) {
  const nlohmann::json terms = nlohmann::json::parse(activity.termIds, nullptr, false);
  if (!terms.is_object() || !terms.contains("1") || !terms["1"].is_number_integer()) return 0;
  return terms["1"].get<int>();
}

// The duplicate's main map, then its children in the order they are played.
std::vector<Ref<thornvale::Instance_Data>> MapsOf(Player& player, int head) {
  std::vector<Ref<thornvale::Instance_Data>> maps = {player.Row<thornvale::Instance_Data>(head)};
  for (const std::string& part : engine::Split(maps.front()->ChildInstance, '|')) {
    const std::optional<int> child = engine::TryParseInt(part);
    if (!child) continue;
    if (const auto row = player.FindRow<thornvale::Instance_Data>(*child)) maps.push_back(row);
  }
  return maps;
}

bool IsFinished(Player& player, const thornvale::Instance_Data& map) {
  return map.FinishTask > 0 && std::ranges::count(CompletedTasks(player), map.FinishTask) > 0;
}

// A group without a row of its own for the map pays its first row, as the client shows.
Ref<thornvale::TimeLimitDuplicate_FinishReward> FinishRowOf(Player& player, int group, int map) {
  Ref<thornvale::TimeLimitDuplicate_FinishReward> first;
  for (const auto& row : player.Rows<thornvale::TimeLimitDuplicate_FinishReward>()) {
    if (row->GroupId != group) continue;
    if (row->InstanceId == map) return row;
    if (!first) first = row;
  }
  return first;
}

// The extra that the run drops for an activity of that type, while it runs at the player's level.
Assets ExtraOf(Player& player, const protos::ActivityInfo& run, int type,
               const std::string& extra) {
  if (extra.empty() || run.extDrop != type || !ActivityOpensFor(player, type)) return {};
  return ParseAssets(extra);
}

// One draw of each blind box that the row adds while its duplicate runs ("duplicate_box" pairs),
// paid to the player.
std::vector<Ref<protos::BlindBoxAssets>> BlindBoxesOf(Player& player, const std::string& pairs) {
  std::vector<Ref<protos::BlindBoxAssets>> drawn;
  for (const std::string& pair : engine::Split(pairs, '|')) {
    const std::vector<std::string> parts = engine::Split(pair, '_');
    if (parts.size() != 2) continue;
    const std::optional<int> duplicate = engine::TryParseInt(parts[0]);
    const std::optional<int> box = engine::TryParseInt(parts[1]);
    if (!duplicate || !box || !DuplicateRunOf(player, *duplicate)) continue;
    const Assets draw = DrawBlindBox(player, *box);
    Grant(player, draw);
    const auto shown = drawn.emplace_back(MakeRef<protos::BlindBoxAssets>());
    shown->blindBoxId = *box;
    shown->assets = ToMessages(draw);
  }
  return drawn;
}

// What finishing the map pays, as the islands' page lists it: its blind boxes, each with what was
// drawn from it, apart from the rest, so that the box is shown before what it held.
void PayFinishReward(Player& player, const protos::ActivityInfo& run, int group,
                     protos::FinishRewardBean& paid) {
  const auto row = FinishRowOf(player, group, paid.instanceId);
  if (!row) return;
  paid.blindBoxAssets = BlindBoxesOf(player, row->BlindBoxID_Ext);
  Assets reward = ParseAssets(row->Reward);
  std::ranges::copy(ExtraOf(player, run, kLuckyOarType, row->Reward_Ext),
                    std::back_inserter(reward));
  std::ranges::copy(ExtraOf(player, run, kLotteryType, row->Reward_LotteryTicket),
                    std::back_inserter(reward));
  Grant(player, reward);
  paid.assets = ToMessages(reward);
}

Ref<protos::InstanceFinishRewardBean> ReceivedOf(const protos::ActivityInfo& activity,
                                                 const DuplicateRun& run) {
  const auto bean = MakeRef<protos::InstanceFinishRewardBean>();
  bean->activityId = activity.icon;
  bean->duplicateId = activity.instanceId;
  bean->receivedInstanceId.assign(run.finished.begin(), run.finished.end());
  return bean;
}

void ReportReceived(Player& player, LoginData& login) {
  const auto listed = ListedDuplicates(player);
  if (listed.empty()) return;
  if (!login.batch.activityDataBean)
    login.batch.activityDataBean = MakeRef<protos::ActivityDataBean>();
  for (const auto& activity : listed) {
    login.batch.activityDataBean->rewardBeanList.push_back(
        ReceivedOf(*activity, RunOf(player, *activity)));
  }
}

// The ended run whose extension is on offer now, for its server id or for the store row that
// sells it; refused when there is none.
Ref<protos::ActivityInfo> OfferedRun(Player& player, auto matches) {
  const int64_t now = player.Now();
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType != kDuplicateActivity || !matches(*activity)) continue;
    Require(now >= activity->endTime && now < activity->delayShowTime, kNotReady,
            "no extension is offered");
    Require(activity->delayEndTime <= now, kNotReady, "the run is extended already");
    Require(bool(RowOf(player, activity->instanceId)), kNotFound, "the duplicate has no extension");
    return activity;
  }
  Refuse(kNotFound, "no such duplicate run");
}

bool SoldInStore(Player& player, const protos::ActivityInfo& activity, int purchaseId) {
  const auto row = RowOf(player, activity.instanceId);
  return row && row->delayPurchaseId == purchaseId;
}

bool AnyRunSells(Player& player, int purchaseId) {
  for (const auto& row : player.Rows<thornvale::LimitTimeActivity_LimitTime>()) {
    if (row->tpye == kDuplicateActivity && row->delayPurchaseId == purchaseId) return true;
  }
  return false;
}

// The run goes on for the row's number of days from now.
void Extend(Player& player, protos::ActivityInfo& run) {
  run.delayEndTime = player.Now() + RowOf(player, run.instanceId)->delayEndTime * kDayMs;
  run.delayShowTime = 0;
}

void BuyDelay(Player& player, const protos::BuyActivityDelay_C& request,
              protos::BuyActivityDelay_S&) {
  const auto run = OfferedRun(player, [&](const protos::ActivityInfo& activity) {
    return activity.icon == request.activityId;
  });
  // The offer shows its price after a running discount of diamonds.
  const Assets cost =
      DiscountedPrice(player, ParseAssets(RowOf(player, run->instanceId)->delayCost));
  Require(CanPay(player, cost), kNotEnoughItems, "cannot pay the extension");
  Pay(player, cost);
  Extend(player, *run);
}

void OnOfferAsked(Player& player, OfferAsked& asked) {
  if (!AnyRunSells(player, asked.purchaseId)) return;
  OfferedRun(player, [&](const protos::ActivityInfo& activity) {
    return SoldInStore(player, activity, asked.purchaseId);
  });
}

void OnOrderPaid(Player& player, OrderPaid& paid) {
  if (!AnyRunSells(player, paid.purchaseId)) return;
  Extend(player, *OfferedRun(player, [&](const protos::ActivityInfo& activity) {
           return SoldInStore(player, activity, paid.purchaseId);
         }));
}

const Feature kDuplicates("duplicates", [](Registry& registry) {
  CountFarmProgress<Count>(registry);
  registry.On(+[](Player& player, IslandEntered& entered) {
    Count(player, kLandingTask, entered.instanceId, 1);
  });
  CountGains<Count, kGatheringTask>(registry);
  registry.On(
      +[](Player& player, ThingCleared& cleared) { Count(player, kClearingTask, cleared.cid, 1); });
  registry.On(InBatch);
  registry.On(ReportReceived);
  registry.Route(SendAwards);
  registry.Route(ClaimTask);
  registry.Route(ClaimGift);
  registry.Route(BuyDelay);
  registry.On(OnOfferAsked);
  registry.On(OnOrderPaid);
});

}  // namespace

bool IsDuplicateRanking(int type) { return type == kDuplicateActivity; }

void DuplicateGroup(Player& player, int instanceId, protos::GetGroupPerson_S& reply) {
  const DuplicateRun& run = ListedRun(player, instanceId);
  reply.activityType = kDuplicateActivity;
  reply.instanceId = instanceId;
  reply.person = BoardOf<protos::PersonBean>(player, run);
  for (const auto& entry : reply.person) {
    if (entry->userId == player.Uid()) reply.myselfPerson = entry;
  }
}

std::vector<Ref<protos::RankingBean>> DuplicateBoard(Player& player, int instanceId) {
  return BoardOf<protos::RankingBean>(player, ListedRun(player, instanceId));
}

void SendDuplicateFinishReward(Player& player, int duplicateId, protos::TrySendReward_S& reply) {
  const auto activity = ListedActivity(player, duplicateId);
  DuplicateRun& run = RunOf(player, *activity);
  const int group = RewardGroupOf(*activity);
  for (const auto& map : MapsOf(player, duplicateId)) {
    if (!IsFinished(player, *map) || !run.finished.insert(map->Id).second) continue;
    const auto paid = reply.rewardBeanList.emplace_back(MakeRef<protos::FinishRewardBean>());
    paid->instanceId = map->Id;
    PayFinishReward(player, *activity, group, *paid);
  }
  reply.instanceRewardBean = ReceivedOf(*activity, run);
}

Ref<protos::ActivityInfo> DuplicateRunOf(Player& player, int instanceId) {
  for (const auto& activity : RunningDuplicates(player)) {
    if (activity->instanceId == instanceId) return activity;
  }
  return nullptr;
}

}  // namespace sandbox
