// The monsters on the islands: a building with a `BuildingGift_MonsterBuild` row loses hit points
// to the spins of its wheel. Each spin takes the row's price, after the running discount of its
// currency as the wheel shows it, and draws a cell by the weights of `Weight`
// ("damage_weight|..."); at no hit points left the monster pays its reward and is gone, cleared
// from the way as a locked building is, for the tasks that ask for it.
#include "sandbox/monsters.h"

#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/farm.h"
#include "protos/login_data.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "tables/BuildingGift.h"

namespace sandbox {
namespace {

using Row = Ref<thornvale::BuildingGift_MonsterBuild>;

// The kind of main task that a locked building cleared from the way counts for.
constexpr int kClearedLockTask = 12;

struct Cell {
  int damage = 0;
  int weight = 0;
};

std::vector<Cell> Cells(const std::string& text) {
  std::vector<Cell> cells;
  for (const std::string& entry : engine::Split(text, '|')) {
    const std::vector<std::string> parts = engine::Split(entry, '_');
    cells.push_back({engine::TryParseInt(parts.at(0)).value_or(0),
                     parts.size() > 1 ? engine::TryParseInt(parts[1]).value_or(1) : 1});
  }
  return cells;
}

Ref<protos::MonsterBuildingInfo> InfoOf(Player& player, const Building& building) {
  const auto info = MakeRef<protos::MonsterBuildingInfo>();
  info->sid = building->sid;
  info->cid = building->cid;
  info->instanceId = building->instanceId;
  const auto& hurt = player.Part<MonsterDamage>().hurt;
  const auto found = hurt.find(building->sid);
  info->hurtHp = found == hurt.end() ? 0 : found->second;
  return info;
}

Ref<protos::TryGetMonsterBuildingsInfo_S> Monsters(Player& player) {
  const auto reply = MakeRef<protos::TryGetMonsterBuildingsInfo_S>();
  for (const Building& building : Buildings(player)) {
    if (player.FindRow<thornvale::BuildingGift_MonsterBuild>(building->cid))
      reply->monsterBuildInfos.push_back(InfoOf(player, building));
  }
  return reply;
}

void AtLogin(Player& player, LoginData& login) {
  login.batch.buildingDataBean->tryGetMonsterBuildingsInfo = Monsters(player);
}

void SendMonsters(Player& player, const protos::TryGetMonsterBuildingsInfo_C&,
                  protos::TryGetMonsterBuildingsInfo_S& reply) {
  reply.monsterBuildInfos = Monsters(player)->monsterBuildInfos;
}

void Strike(Player& player, const protos::TryShootMonsterBuilding_C& request,
            protos::TryShootMonsterBuilding_S& reply) {
  const Building building = RequireBuilding(player, request.sid);
  const Row row = player.FindRow<thornvale::BuildingGift_MonsterBuild>(building->cid);
  Require(static_cast<bool>(row), kBadRequest, "not a monster");
  const std::vector<Cell> cells = Cells(row->Weight);
  Require(!cells.empty(), kBadRequest, "the monster has no wheel");
  int& hurt = player.Part<MonsterDamage>().hurt[building->sid];
  Require(hurt < row->Hp, kNotReady, "the monster is defeated");
  const Assets price = ParseAssets(row->Consume);
  if (!price.empty()) Pay(player, DiscountedPrice(player, price.front()));
  std::vector<int> weights;
  for (const Cell& cell : cells) weights.push_back(std::max(cell.weight, 1));
  const int drawn = static_cast<int>(player.PickWeighted(weights).value_or(0));
  hurt = std::min(hurt + cells.at(drawn).damage, row->Hp);
  reply.weightIndex = drawn;
  reply.monsterinfo = InfoOf(player, building);
  if (hurt < row->Hp) return;
  Grant(player, ParseAssets(row->Reward));
  player.Part<MonsterDamage>().hurt.erase(building->sid);
  player.Raise(TaskProgress{kClearedLockTask, building->cid, 1});
  RemoveBuilding(player, building->sid);
}

const Feature kMonstersFeature("monsters", [](Registry& registry) {
  registry.On(AtLogin);
  registry.Route(SendMonsters);
  registry.Route(Strike);
});

}  // namespace

}  // namespace sandbox
