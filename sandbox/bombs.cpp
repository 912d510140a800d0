// Bombs: a blast clears the obstacles that the client names around the bomb, as far as the bomb
// reaches, and gives what clearing them by hand would.
#include <algorithm>

#include "protos/building.h"
#include "sandbox/regions.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "sandbox/warehouse.h"
#include "tables/BuildingBoom.h"
#include "tables/BuildingLock.h"

namespace sandbox {
namespace {

using Cell = std::pair<int, int>;

constexpr int kSquare = 1;
constexpr int kRectangle = 2;
constexpr int kBombRuin = 7;

// One cell in the row's direction: left, up, right or down; none for any other.
Cell StepOf(int direction) {
  switch (direction) {
    case 1:
      return {-1, 0};
    case 2:
      return {0, 1};
    case 3:
      return {1, 0};
    case 4:
      return {0, -1};
    default:
      return {0, 0};
  }
}

// The cells that the blast reaches, the bomb's own left out.
std::vector<Cell> Reach(const thornvale::BuildingBoom_Data& row, const Building& bomb) {
  std::vector<Cell> cells;
  if (row.Type == kSquare) {
    for (int dx = -row.Range; dx <= row.Range; ++dx) {
      for (int dy = -row.Range; dy <= row.Range; ++dy) {
        if (dx != 0 || dy != 0) cells.emplace_back(bomb->x + dx, bomb->y + dy);
      }
    }
  } else if (row.Type == kRectangle) {
    const auto [dx, dy] = StepOf(row.Direction);
    for (int step = 1; step <= row.Range && (dx != 0 || dy != 0); ++step)
      cells.emplace_back(bomb->x + dx * step, bomb->y + dy * step);
  }
  return cells;
}

bool IsWithin(Player& player, const Building& target, const std::vector<Cell>& reach) {
  return std::ranges::any_of(
      reach, [&](Cell cell) { return Covers(player, target, cell.first, cell.second); });
}

Ref<protos::PVection3> CellOf(const Building& building) {
  const auto cell = MakeRef<protos::PVection3>();
  cell->x = float(building->x);
  cell->y = float(building->y);
  return cell;
}

// The ruin whose repair puts this bomb up again, if the tables have one: the bomb leaves it where
// it stood.
void LeaveRuin(Player& player, const protos::Building& bomb) {
  for (const auto& lock : player.Rows<thornvale::BuildingLock_tile>()) {
    if (lock->type == kBombRuin && lock->repairBuild == bomb.cid)
      return void(AddBuilding(player, lock->ID, bomb.x, bomb.y));
  }
}

void Blast(Player& player, const protos::TryBomb_C& request, protos::TryBomb_S& reply) {
  const Building bomb = RequireBuilding(player, request.bombSid);
  const std::vector<Cell> reach = Reach(*player.Row<thornvale::BuildingBoom_Data>(bomb->cid), bomb);
  reply.bombCid = bomb->cid;
  for (const std::string& sid : request.tryBombBuildingSids) {
    const Building target = RequireBuilding(player, sid);
    const auto lock = player.FindRow<thornvale::BuildingLock_tile>(target->cid);
    Require(lock && lock->CanbeBoom > 0, kBadRequest, "a blast cannot clear " + sid);
    Require(IsWithin(player, target, reach), kBadRequest, "the blast does not reach " + sid);
    const Gains gains = GrantWithinRoom(player, ParseAssets(lock->reward),
                                        {target->x, target->y, request.emptyGrids});
    const auto hit = reply.beBombBuildings.emplace_back(MakeRef<protos::BombResponse>());
    hit->cid = target->cid;
    hit->x = target->x;
    hit->y = target->y;
    const auto drop = reply.bombDrop.emplace_back(MakeRef<protos::BombDrop>());
    drop->cellPos = CellOf(target);
    drop->dropFlyAssets = ToMessages(gains.granted);
    drop->dropContainAssets = gains.kept;
    player.Raise(ThingCleared{target->cid});
    RemoveBuilding(player, sid);
  }
  RemoveBuilding(player, bomb->sid);
  LeaveRuin(player, *bomb);
}

const Feature kBombs("bombs", [](Registry& registry) { registry.Route(Blast); });

}  // namespace
}  // namespace sandbox
