/*
 * Flattens the running client's state and the sandbox's record of one player into two Holdings of
 * the same shape, and lists where they part. Both sides use the same key for a thing and the same
 * wording for its description, so that comparing plain text is enough; a change to a key or a
 * wording on one side must be made on the other too. Differences then pairs the two sides map by
 * map. Nothing here waits, so a change that is still on its way to the server when the two are
 * taken shows up as a difference.
 */
#include "tests/support/holdings.h"

#include <set>
#include <utility>

#include <fmt/format.h>

#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/time_util.h"
#include "farm/crops/plant_data_module.h"
#include "player/currency_data_module.h"
#include "player/item_data_module.h"
#include "protos/activity_records.h"
#include "protos/map_records.h"
#include "sandbox/activities.h"
#include "sandbox/crops.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/tasks.h"
#include "tables/Item.h"
#include "tables/LimitTimeActivity.h"
#include "tables/MainTask.h"
#include "tasks/main_task_module.h"

namespace thornvale {
namespace {

// A flag adds words only when it is exactly 1. A building of cid 1001 with neither flag reads
// "1001 at 28 143, level 2", and a stored one has ", stored" after that.
std::string Describe(const protos::Building& building) {
  return fmt::format("{} at {} {}, level {}{}{}", building.cid, building.x, building.y,
                     building.level, building.idle == 1 ? ", stored" : "",
                     building.turnFlag == 1 ? ", turned" : "");
}

std::string Describe(int cropCid, int64_t start, int64_t end) {
  return fmt::format("{} from {} to {}", cropCid, start, end);
}

// The start counts and the end does not: of an activity from 100 to 200, second 199 is still in it
// and second 200 is not.
bool RunsAt(const protos::ActivityInfo& activity, int64_t now) {
  return activity.startTime <= now && now < activity.endTime;
}

std::string Describe(const protos::ActivityInfo& activity) {
  return fmt::format("{} of island {} from {} to {}", activity.activityType, activity.instanceId,
                     activity.startTime, activity.endTime);
}

// Assigns, so a later state replaces an earlier one. Both sides add the running tasks first and
// the completed ones after them, which makes a task found in both lists read "done".
void AddTasks(Holdings::Described& tasks, const std::vector<int>& ids, const char* state) {
  for (const int id : ids) tasks[std::to_string(id)] = state;
}

// Each row names a kind of activity that the client can be asked about. The client runs them by
// the server's clock as it last heard it, which a developer may have moved on from the device's.
// Every kind that the tables know of, those without a row of their own such as the limit-time power
// day included: the server's schedule names them.
std::set<std::pair<int, int>> KnownActivityKinds() {
  // A set, so that a pair which stands in several rows, or in both tables, is asked for once.
  std::set<std::pair<int, int>> kinds;
  for (const auto& row : LimitTimeActivity_LimitTime::All())
    kinds.emplace(row->tpye, row->instanceId);
  for (const auto& row : LimitTimeActivity_Schedule::All())
    kinds.emplace(row->tpye, row->instanceId);
  return kinds;
}

void AddClientsActivities(Holdings::Described& activities) {
  const auto registry = Injected<ILimitTimeActivityImp>();
  const int64_t now = TimeUtil::GetServerSeconds();
  for (const auto& [type, instanceId] : KnownActivityKinds()) {
    const Ref<ActivityInfo> activity =
        registry->GetActivityInfo(static_cast<ActivityType>(type), instanceId);
    // The registry may have nothing for a kind, and what it has may be over or yet to start. The
    // key is the icon, as in OfTheServer.
    if (activity && RunsAt(*activity->activityDataInfo, now))
      activities[std::to_string(activity->activityDataInfo->icon)] =
          Describe(*activity->activityDataInfo);
  }
}

void Compare(const char* what, const Holdings::Described& client, const Holdings::Described& server,
             std::vector<std::string>& differences) {
  // The keys of both sides together, since the client's alone would miss what only the server
  // holds. The values in this map are not read.
  Holdings::Described all = client;
  all.insert(server.begin(), server.end());
  for (const auto& [key, ignored] : all) {
    const auto seen = client.find(key);
    const auto truth = server.find(key);
    // A missing key reads "nothing". An item 7 that the client holds 5 of and the server does not
    // list gives "item 7: the client has 5, the server nothing".
    const std::string mine = seen == client.end() ? "nothing" : seen->second;
    const std::string meant = truth == server.end() ? "nothing" : truth->second;
    if (mine != meant) {
      differences.push_back(
          fmt::format("{} {}: the client has {}, the server {}", what, key, mine, meant));
    }
  }
}

}  // namespace

Holdings Holdings::OfTheClient() {
  Holdings holdings;
  // The enum's number is the key, to meet the numeric ids of the server's balances. Unlike items,
  // balances of zero are not dropped here, nor on the server's side.
  for (const auto& [type, num] : Game::DataCurrency()->GetCurrencyData().AllCurrencies())
    holdings.currencies[std::to_string(static_cast<int>(type))] = std::to_string(num);
  for (const auto& row : Item_items::All()) {
    // An item held zero times gets no entry, and OfTheServer drops a stock of 0 as well; with only
    // one side doing so, a used-up item would read "0" against "nothing".
    if (const int held = Game::DataItem()->getItemNumById(row->id))
      holdings.items[std::to_string(row->id)] = std::to_string(held);
  }
  const Ref<IPlantDataModule> crops = Injected<IPlantDataModule>();
  for (const Ref<BuildingData>& building :
       Injected<IBuildingDataModule>()->GetAllBuildingDates(false)) {
    // Turned into the protocol's record first, so that the same Describe serves both sides.
    holdings.buildings[building->sid] = Describe(*building->ToProtosBuilding());
    // A plot's own empty record is the client's alone until a planting is sent.
    const Ref<PlantData> crop = crops->GetData(building->sid);
    if (crop && crop->isupdateAnim)
      holdings.plots[building->sid] = Describe(crop->cropCid, crop->startTime, crop->endTime);
  }
  const auto tasks = Injected<IMainTaskModule>();
  // The running tasks of every island, as the server keeps them, not only of the one on show.
  std::vector<int> running;
  for (const Ref<IMainTask>& task : tasks->AllInstanceMainTasks()) running.push_back(task->Id());
  AddTasks(holdings.tasks, running, "running");
  std::vector<int> completed;
  for (const auto& row : MainTask_Data::All()) {
    if (tasks->IsCompleteTask(row->id)) completed.push_back(row->id);
  }
  AddTasks(holdings.tasks, completed, "done");
  AddClientsActivities(holdings.activities);
  return holdings;
}

Holdings Holdings::OfTheServer(sandbox::Player& player) {
  Holdings holdings;
  // The profile holds experience, and the client reads it there.
  for (const auto& [id, num] : sandbox::AllBalances(player)) {
    if (id != sandbox::kExperience) holdings.currencies[std::to_string(id)] = std::to_string(num);
  }
  for (const auto& [id, num] : sandbox::AllStock(player)) {
    if (num != 0) holdings.items[std::to_string(id)] = std::to_string(num);
  }
  for (const sandbox::Building& building : sandbox::Buildings(player))
    holdings.buildings[building->sid] = Describe(*building);
  for (const auto& [sid, crop] : player.Part<sandbox::Plots>().growing)
    holdings.plots[sid] = Describe(crop->CropCid, crop->st, crop->et);
  AddTasks(holdings.tasks, sandbox::RunningTasks(player), "running");
  AddTasks(holdings.tasks, sandbox::CompletedTasks(player), "done");
  for (const Ref<protos::ActivityInfo>& activity : sandbox::ScheduledActivities(player)) {
    // The schedule also names activities that are over or yet to come; the same RunsAt as on the
    // client's side leaves them out.
    if (RunsAt(*activity, player.Now()))
      holdings.activities[std::to_string(activity->icon)] = Describe(*activity);
  }
  return holdings;
}

// Empty when the two agree. The lines come kind by kind and, within a kind, in the order of the
// keys as text, so item "10" stands before item "9".
std::vector<std::string> Differences(const Holdings& client, const Holdings& server) {
  std::vector<std::string> differences;
  Compare("currency", client.currencies, server.currencies, differences);
  Compare("item", client.items, server.items, differences);
  Compare("building", client.buildings, server.buildings, differences);
  Compare("plot", client.plots, server.plots, differences);
  Compare("task", client.tasks, server.tasks, differences);
  Compare("activity", client.activities, server.activities, differences);
  return differences;
}

}  // namespace thornvale
