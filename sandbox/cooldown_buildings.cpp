// Buildings that turn into the `repairBuild` of their lock row: at a tap, or once they have cooled
// down for the seconds of its `typeParam`.

#include "engine/base/parse.h"
#include "protos/building.h"
#include "protos/farm.h"
#include "protos/login_data.h"
#include "sandbox/characters_pet_boxes.h"
#include "sandbox/developer.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingLock.h"

namespace sandbox {
namespace {

using Lock = thornvale::BuildingLock_tile;

constexpr int kCoolsDown = 9;
constexpr int kReplacedAtATap = 10;

struct Cooldowns {
  static constexpr char kName[] = "cooldown_buildings";
  std::map<std::string, int64_t> ends;

  void Fields(auto& visit) { visit("ends", ends); }
};

// Null for any other building. A cooldown starts when it is first asked for.
Ref<protos::CollectBuildingInfo> CooldownOf(Player& player, const Building& building) {
  const auto lock = player.FindRow<Lock>(building->cid);
  if (!lock || lock->type != kCoolsDown) return nullptr;
  const int64_t end = player.Now() + engine::ParseInt(lock->typeParam) * int64_t{1000};
  const auto info = MakeRef<protos::CollectBuildingInfo>();
  info->sid = building->sid;
  info->cid = building->cid;
  info->timestamp = player.Part<Cooldowns>().ends.emplace(building->sid, end).first->second;
  return info;
}

void TurnIntoNext(Player& player, const Building& building) {
  player.Part<Cooldowns>().ends.erase(building->sid);
  building->cid = player.Row<Lock>(building->cid)->repairBuild;
  CooldownOf(player, building);
  ReportBuilding(player, building);
}

// A building named by its sid is looked for on every island: on the way home the client asks for
// the home island's cooling buildings before the server has heard that the player is back, and a
// search of the island left found none of them, so that they never counted down again.
std::vector<Building> Asked(Player& player, const protos::GetCollectBuilding_C& request) {
  if (request.sid.empty()) return Buildings(player);
  const Building building = FindBuilding(player, request.sid);
  if (!building) return {};
  return {building};
}

void Ask(Player& player, const protos::GetCollectBuilding_C& request,
         protos::GetCollectBuilding_S& reply) {
  reply.instanceId = request.instanceId;
  reply.sid = request.sid;
  for (const Building& building : Asked(player, request)) {
    const auto cooldown = CooldownOf(player, building);
    if (!cooldown) continue;
    // The client counts whole seconds, so it asks up to one early.
    if (!request.sid.empty() && cooldown->timestamp < player.Now() + 1000)
      return TurnIntoNext(player, building);
    reply.buildinfo.push_back(cooldown);
  }
}

// The order is "x_y_cid_turn"; what the building becomes is the table's to say.
Building BuildingOfOrder(Player& player, const std::string& order) {
  for (const Building& building : Buildings(player)) {
    if (building->idle != 1 &&
        order.starts_with(std::to_string(building->x) + "_" + std::to_string(building->y) + "_"))
      return building;
  }
  Refuse(kNotFound, "no building at " + order);
}

void Replace(Player& player, const protos::ReplaceOrnamentBuilding_C& request,
             protos::ReplaceOrnamentBuilding_S& reply) {
  if (PlacePetBox(player, request.strStream, reply)) return;
  if (SwapBuildingsForDeveloper(player, request, reply)) return;
  const Building building = BuildingOfOrder(player, request.strStream);
  const auto lock = player.Row<Lock>(building->cid);
  Require(lock->type >= kReplacedAtATap, kNotReady, "this building is not replaced on request");
  if (lock->type == kReplacedAtATap) Grant(player, ParseAssets(lock->reward));
  if (lock->repairBuild <= 0) return RemoveBuilding(player, building->sid);

  TurnIntoNext(player, building);
  const auto& placed = reply.buildingInfos.emplace_back(MakeRef<protos::batchBuildInfo>());
  placed->sid = building->sid;
  placed->cid = building->cid;
  placed->x = building->x;
  placed->y = building->y;
  placed->isTurn = building->turnFlag;
}

void ListAtLogin(Player& player, LoginData& login) {
  auto& cooldowns = login.batch.buildingDataBean->getCollectBuilding;
  cooldowns = MakeRef<protos::GetCollectBuilding_S>();
  Ask(player, {}, *cooldowns);
}

const Feature kCooldownBuildings("cooldown_buildings", [](Registry& registry) {
  registry.Route(Ask);
  registry.Route(Replace);
  registry.On(ListAtLogin);
  registry.On(ForgetRemoved<&Cooldowns::ends>);
});

}  // namespace
}  // namespace sandbox
