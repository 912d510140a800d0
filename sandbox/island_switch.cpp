// Going from one island to another: home, the islands of the main line once their level and task
// allow, and a duplicate while its activity runs. The first landing on an island puts its things
// down; from then on the player's buildings there are kept as they are left.
#include <map>
#include <set>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/activity_records.h"
#include "protos/building.h"
#include "protos/duplicate.h"
#include "protos/instance.h"
#include "protos/login_data.h"
#include "sandbox/developer.h"
#include "sandbox/duplicates.h"
#include "sandbox/islands.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/Instance.h"
#include "tables/Map.h"
#include "tables/TimeLimitDuplicate.h"

namespace sandbox {
namespace {

using thornvale::Instance_Data;
using thornvale::TimeLimitDuplicate_FinishReward;

constexpr int kMainLine = 2;
constexpr int kDuplicate = 3;
// The finish rewards of the main line are kept under activity 0 and duplicate 0.
constexpr int kMainLineGroup = 0;

struct Islands {
  static constexpr char kName[] = "islands";
  std::set<int> landed;
  std::set<int> rewarded;  // The islands of the main line whose finish reward was paid.
  // When the player first landed on each island, from which its timed buildings count down.
  std::map<int, int64_t> firstLanding;

  void Fields(auto& visit) {
    visit("landed", landed);
    visit("rewarded", rewarded);
    visit("firstLanding", firstLanding);
  }
};

bool IsCompleted(Player& player, int taskId) {
  const std::vector<int> done = CompletedTasks(player);
  return std::ranges::find(done, taskId) != done.end();
}

bool TasksDone(Player& player, const std::string& tasks) {
  for (const std::string& task : engine::Split(tasks, '|')) {
    if (!task.empty() && !IsCompleted(player, engine::ParseInt(task))) return false;
  }
  return true;
}

void RequireEnterable(Player& player, const Instance_Data& island) {
  if (island.Id == kHomeIsland) return;
  if (island.InstanceType == kDuplicate) {
    const int head = island.MainInstance > 0 ? island.MainInstance : island.Id;
    Require(bool(DuplicateRunOf(player, head)), kNotReady, "the duplicate does not run");
    return;
  }
  Require(island.InstanceType == kMainLine, kNotFound, "no such island");
  // Islands open with the era, as the client's cards of them count it.
  Require(Profile(player).ageLevel >= island.Level, kNotReady, "the island needs a later era");
  Require(TasksDone(player, island.Task), kNotReady, "the island's task is not done");
}

// The home island got its things with the account, so a switch home puts down nothing.
void PutThingsOnFirstLanding(Player& player, int island) {
  Islands& islands = player.Part<Islands>();
  islands.firstLanding.try_emplace(island, player.Now());
  if (island == kHomeIsland || !islands.landed.insert(island).second) return;
  for (const auto& thing : player.Rows<thornvale::Map_Thing>()) {
    if (thing->InstanceId == island) AddScenery(player, thing->Cid, thing->x, thing->y);
  }
}

void SwitchIsland(Player& player, const protos::SwitchInstanceReqData_C& request,
                  protos::SwitchInstanceReqData_S& reply) {
  const auto island = player.FindRow<Instance_Data>(request.instanceId);
  Require(bool(island), kNotFound, "no such island");
  RequireEnterable(player, *island);
  Profile(player).instanceId = request.instanceId;
  ReportProfile(player);
  PutThingsOnFirstLanding(player, request.instanceId);
  player.Raise(IslandEntered{request.instanceId});
  player.Raise(IslandData{request.instanceId});
  reply.instanceId = request.instanceId;
  reply.enterInstanceTime = player.Part<Islands>().firstLanding.at(request.instanceId);
  reply.refeshBuildingByRect = MakeRef<protos::RefeshBuildingByRect_S>();
  reply.refeshBuildingByRect->instanceId = request.instanceId;
  reply.refeshBuildingByRect->enterInstanceTime = reply.enterInstanceTime;
  const auto regions = reply.getUnlockRegion.emplace_back(MakeRef<protos::GetUnlockRegion_S>());
  regions->instanceId = request.instanceId;
  if (player.updates->unlockTile) regions->regionIds = player.updates->unlockTile->cids;
  reply.saveInitRegion = SavedRegionRules(player, request.instanceId);
}

// The client is on an island that it showed from what it holds, without asking for it.
void EnterIsland(Player& player, const protos::EnterInstance_C&, protos::EnterInstance_S&) {
  const auto island = player.FindRow<Instance_Data>(player.envelopeIsland);
  Require(bool(island), kNotFound, "no such island");
  RequireEnterable(player, *island);
  Require(HasLanded(player, island->Id), kNotReady, "the player has not been there");
  if (Profile(player).instanceId == island->Id) return;
  Profile(player).instanceId = island->Id;
  ReportProfile(player);
}

// The main line's islands never close here.
void MainLineStates(Player&, const protos::GetAllInstanceInfo_C&, protos::GetAllInstanceInfo_S&) {}

std::vector<int> FinishedMainLine(Player& player) {
  std::vector<int> finished;
  for (const auto& island : player.Rows<Instance_Data>()) {
    if (island->InstanceType == kMainLine && island->FinishTask > 0 &&
        IsCompleted(player, island->FinishTask)) {
      finished.push_back(island->Id);
    }
  }
  return finished;
}

Assets FinishRewardOf(Player& player, int island) {
  for (const auto& row : player.Rows<TimeLimitDuplicate_FinishReward>()) {
    if (row->GroupId == kMainLineGroup && row->InstanceId == island)
      return ParseAssets(row->Reward);
  }
  return {};
}

Ref<protos::InstanceFinishRewardBean> MainLineReceived(Player& player) {
  const auto bean = MakeRef<protos::InstanceFinishRewardBean>();
  bean->activityId = 0;
  bean->duplicateId = 0;
  const std::set<int>& rewarded = player.Part<Islands>().rewarded;
  bean->receivedInstanceId.assign(rewarded.begin(), rewarded.end());
  return bean;
}

// The client asks whenever a finished island's chest waits, so a repeat pays and lists nothing.
void SendFinishReward(Player& player, const protos::TrySendReward_C& request,
                      protos::TrySendReward_S& reply) {
  if (request.duplicateId != kMainLineGroup) {
    SendDuplicateFinishReward(player, request.duplicateId, reply);
    return;
  }
  for (const int island : FinishedMainLine(player)) {
    if (!player.Part<Islands>().rewarded.insert(island).second) continue;
    const Assets reward = FinishRewardOf(player, island);
    Grant(player, reward);
    const auto paid = reply.rewardBeanList.emplace_back(MakeRef<protos::FinishRewardBean>());
    paid->instanceId = island;
    paid->assets = ToMessages(reward);
  }
  reply.instanceRewardBean = MainLineReceived(player);
}

void ReportFinishRewards(Player& player, LoginData& login) {
  login.batch.activityDataBean->rewardBeanList.push_back(MainLineReceived(player));
}

const Feature kIslandSwitch("island_switch", [](Registry& registry) {
  registry.Route(SwitchIsland);
  registry.Route(MainLineStates);
  registry.Route(SendFinishReward);
  registry.Route(EnterIsland);
  registry.On(ReportFinishRewards);
});

}  // namespace

bool HasLanded(Player& player, int island) {
  return island == kHomeIsland || player.Part<Islands>().landed.contains(island);
}

}  // namespace sandbox
