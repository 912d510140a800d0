// Bombs: a blast clears the obstacles that the client names around the bomb, and gives what
// clearing them by hand would.
#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingBoom.h"
#include "tables/BuildingLock.h"

namespace sandbox {
namespace {

Ref<protos::PVection3> CellOf(const Building& building) {
  const auto cell = MakeRef<protos::PVection3>();
  cell->x = float(building->x);
  cell->y = float(building->y);
  return cell;
}

void Blast(Player& player, const protos::TryBomb_C& request, protos::TryBomb_S& reply) {
  const Building bomb = RequireBuilding(player, request.bombSid);
  player.Row<thornvale::BuildingBoom_Data>(bomb->cid);
  reply.bombCid = bomb->cid;
  for (const std::string& sid : request.tryBombBuildingSids) {
    const Building target = RequireBuilding(player, sid);
    const auto lock = player.FindRow<thornvale::BuildingLock_tile>(target->cid);
    Require(lock && lock->CanbeBoom > 0, kBadRequest, "a blast cannot clear " + sid);
    const Assets reward = ParseAssets(lock->reward);
    Grant(player, reward);
    const auto hit = reply.beBombBuildings.emplace_back(MakeRef<protos::BombResponse>());
    hit->cid = target->cid;
    hit->x = target->x;
    hit->y = target->y;
    const auto drop = reply.bombDrop.emplace_back(MakeRef<protos::BombDrop>());
    drop->cellPos = CellOf(target);
    drop->dropFlyAssets = ToMessages(reward);
    RemoveBuilding(player, sid);
  }
  RemoveBuilding(player, bomb->sid);
}

const Feature kBombs("bombs", [](Registry& registry) { registry.Route(Blast); });

}  // namespace
}  // namespace sandbox
