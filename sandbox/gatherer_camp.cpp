// The gatherer camps: from a level on, the home island has its camp. One hire level runs at a time:
// a hire pays its cost, or uses the level's one free hire, and the gatherers come back after the
// row's time with its reward, which is received once.
#include "sandbox/gatherer_camp.h"

#include <algorithm>

#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/GathererCamp.h"

namespace sandbox {
namespace {

using thornvale::GathererCamp_Config;

// The camp stands once the player has this level.
constexpr int kCampLevel = 10;
// On the meadow south of the crop plots.
constexpr int kCampX = 33;
constexpr int kCampY = 134;

std::vector<Ref<GathererCamp_Config>> RowsOf(Player& player, int island) {
  std::vector<Ref<GathererCamp_Config>> rows;
  for (const auto& row : player.Rows<GathererCamp_Config>()) {
    if (row->InstanceId == island) rows.push_back(row);
  }
  return rows;
}

Ref<protos::GathererCampBean> CampOf(Player& player, int island, int cid) {
  auto& camp = player.Part<GathererCamps>().camps[island];
  if (!camp) {
    camp = MakeRef<protos::GathererCampBean>();
    camp->instanceId = island;
    camp->cid = cid;
  }
  return camp;
}

Ref<GathererCamp_Config> RequireRow(Player& player, int island, int cid, int level) {
  for (const auto& row : RowsOf(player, island)) {
    if (row->BuildingID == cid && row->HireLevel == level) return row;
  }
  Refuse(kNotFound, "no such hire level");
}

// The level may be reached while the player looks at the home island, and the camp then goes down
// on the map at once.
void RaiseCamp(Player& player, Asked asked) {
  if (Profile(player).level < kCampLevel) return;
  const auto rows = RowsOf(player, kHomeIsland);
  if (rows.empty() || !IslandBuildingsOfKind(player, kHomeIsland, rows.front()->BuildingID).empty())
    return;
  PlaceAtOnce(player, AddHomeBuilding(player, rows.front()->BuildingID, kCampX, kCampY, asked));
}

void Hire(Player& player, const protos::GathererCampHire_C& request,
          protos::GathererCampHire_S& reply) {
  const auto row = RequireRow(player, request.instanceId, request.cid, request.hireLevel);
  const auto camp = CampOf(player, request.instanceId, request.cid);
  Require(camp->hireLevel == 0, kNotReady, "gatherers are out");
  if (row->UnlockTaskId > 0) {
    const auto done = CompletedTasks(player);
    Require(std::ranges::count(done, row->UnlockTaskId) > 0, kLocked, "the level is locked");
  }
  if (std::ranges::count(camp->useFreeLevel, row->HireLevel) > 0) {
    Pay(player, ParseAssets(row->HireCost).front());
  } else {
    camp->useFreeLevel.push_back(row->HireLevel);
  }
  camp->hireLevel = row->HireLevel;
  camp->endTime = player.Now() + static_cast<int64_t>(row->HireTime) * 1000;
  reply.gathererCampBean = camp;
}

void Receive(Player& player, const protos::GathererCampReceive_C& request,
             protos::GathererCampReceive_S& reply) {
  const auto camp = CampOf(player, request.instanceId, request.cid);
  Require(camp->hireLevel > 0, kNotFound, "nobody is out");
  Require(camp->endTime <= player.Now(), kNotReady, "the gatherers are not back");
  const auto row = RequireRow(player, request.instanceId, request.cid, camp->hireLevel);
  const Assets reward = ParseAssets(row->RewardValue);
  Grant(player, reward);
  reply.assets = ToMessages(reward);
  camp->hireLevel = 0;
  camp->endTime = 0;
  reply.gathererCampBean = camp;
}

void SendRecord(Player& player, const protos::GathererCampReqData_C& request,
                protos::GathererCampReqData_S& reply) {
  reply.gathererCampBean = CampOf(player, request.instanceId, request.cid);
}

void AtLogin(Player& player, Login&) { RaiseCamp(player, Asked::AtLogin); }

// Each island with a standing camp has its record, hired or not.
void InBatch(Player& player, LoginData& login) {
  const auto rows = RowsOf(player, kHomeIsland);
  if (!rows.empty() && !BuildingsOfKind(player, rows.front()->BuildingID).empty())
    CampOf(player, kHomeIsland, rows.front()->BuildingID);
  for (const auto& [island, camp] : player.Part<GathererCamps>().camps)
    login.batch.buildingDataBean->gathererCampList.push_back(camp);
}

void OnLevel(Player& player, LevelReached&) { RaiseCamp(player, Asked::InPlay); }

const Feature kGathererCamp("gatherer_camp", [](Registry& registry) {
  registry.Route(Hire);
  registry.Route(Receive);
  registry.Route(SendRecord);
  registry.On(AtLogin);
  registry.On(InBatch);
  registry.On(OnLevel);
});

}  // namespace
}  // namespace sandbox
