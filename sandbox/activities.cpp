// The time-limited activities: a schedule from the tables, counted from the player's first login
// and sent whole at every chance, as the client replaces its registry with each list it gets.
#include "sandbox/activities.h"

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity.h"
#include "protos/login.h"
#include "protos/ranking.h"
#include "sandbox/rankings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/LimitTimeActivity.h"

namespace sandbox {
namespace {

constexpr int64_t kMs = 1000;

// The other duplicates of a run's season, which the client lists beside it before they begin.
std::vector<int> IdsOf(const std::string& list) {
  std::vector<int> ids;
  for (const std::string& part : engine::Split(list, '|')) {
    if (const std::optional<int> id = engine::TryParseInt(part)) ids.push_back(*id);
  }
  return ids;
}

int64_t ScheduleStart(Player& player) {
  auto& schedule = player.Part<ActivitySchedule>();
  if (schedule.from == 0) schedule.from = player.Now();
  return schedule.from;
}

void ListAtLogin(Player& player, Login& login) {
  login.data.ActivityData = ScheduledActivities(player);
}

void SendAll(Player& player, const protos::GetAllActivity_C&, protos::GetAllActivity_S& reply) {
  reply.ActivityInfos = ScheduledActivities(player);
}

// A start asks for the activity again: the answer is the whole list.
void Refresh(Player& player, const protos::RefreshActivity_C&, protos::RefreshActivity_S&) {
  player.updates->ActivityData = ScheduledActivities(player);
}

void End(Player&, const protos::UserActivityEnd_C& request, protos::UserActivityEnd_S& reply) {
  reply.activityType = request.activityType;
  reply.batch = request.batch;
  reply.instanceId = request.instanceId;
}

const Feature kActivities("activities", [](Registry& registry) {
  registry.On(ListAtLogin);
  registry.Route(SendAll);
  registry.Route(Refresh);
  registry.Route(End);
  // The activities of the schedule have no tasks of their own.
  registry.Acknowledge<protos::delActivityTasks_C>();
});

}  // namespace

// Every activity of the schedule, the batch being the row's id, and those announced besides them.
std::vector<Ref<protos::ActivityInfo>> AllActivities(Player& player) {
  const int64_t from = ScheduleStart(player);
  const bool seasonsHeld = player.Part<ActivitySchedule>().seasonsHeld;
  std::vector<Ref<protos::ActivityInfo>> list;
  for (const auto& row : player.Rows<thornvale::LimitTimeActivity_Schedule>()) {
    if (seasonsHeld && (row->seasonId > 0 || IsChampionDay(row->tpye))) continue;
    const auto activity = MakeRef<protos::ActivityInfo>();
    activity->activityType = row->tpye;
    activity->icon = row->id;
    activity->instanceId = row->instanceId;
    activity->startTime = from + row->startAfter * kMs;
    activity->endTime = activity->startTime + row->lasts * kMs;
    activity->showTime = activity->endTime + row->showFor * kMs;
    activity->giftGroupId = row->giftGroupId;
    activity->show = row->show;
    activity->seasonId = row->seasonId;
    activity->scoreID = row->scoreID;
    activity->termIds = row->termIds;
    activity->tbGroupId = row->tbGroupId;
    activity->themeId = row->themeId;
    activity->extDrop = row->extDrop;
    activity->instanceIdList = IdsOf(row->instanceIdList);
    activity->scReplaceTbGroupId = row->scReplaceTbGroupId;
    list.push_back(activity);
  }
  for (const auto& activity : player.Part<ActivitySchedule>().announced) list.push_back(activity);
  return list;
}

// Those that have not ended or are still shown.
std::vector<Ref<protos::ActivityInfo>> ScheduledActivities(Player& player) {
  std::vector<Ref<protos::ActivityInfo>> list = AllActivities(player);
  // An ended duplicate stays while its extension is offered or runs.
  std::erase_if(list, [&](const auto& activity) {
    return std::max({activity->showTime, activity->endTime, activity->delayShowTime,
                     activity->delayEndTime}) <= player.Now();
  });
  return list;
}

}  // namespace sandbox

namespace sandbox {

// The client counts the time to a start in whole seconds, so an activity has begun for it within
// the second before its start; it is running here from then too.
bool HasBegun(Player& player, const protos::ActivityInfo& activity) {
  constexpr int64_t kSecond = 1000;
  return activity.startTime < player.Now() + kSecond;
}

bool RunsNow(Player& player, const protos::ActivityInfo& activity) {
  return HasBegun(player, activity) && player.Now() < activity.endTime;
}

Ref<protos::ActivityInfo> RunningActivity(Player& player, int type) {
  for (const auto& activity : ScheduledActivities(player)) {
    if (activity->activityType == type && RunsNow(player, *activity)) return activity;
  }
  return nullptr;
}

bool ActivityOpensFor(Player& player, int type) {
  if (!RunningActivity(player, type)) return false;
  return std::ranges::any_of(
      player.Rows<thornvale::LimitTimeActivity_LimitTime>(),
      [&](const auto& row) { return row->tpye == type && Profile(player).level >= row->UnLockLv; });
}

}  // namespace sandbox
