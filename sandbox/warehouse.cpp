// Selling goods from the warehouse, and upgrading the warehouse.
#include "protos/factory.h"
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/BuildUpdate.h"
#include "tables/Item.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

using thornvale::BuildUpdate_data;
using thornvale::Item_items;

constexpr int kSellingUnlock = 112;
constexpr int kNotForSale = 1;

void Sell(Player& player, const protos::SellItem_C& request, protos::SellItem_S& reply) {
  Require(Profile(player).ageLevel >= player.Row<thornvale::Unlock_Data>(kSellingUnlock)->Level,
          kLocked, "selling is locked");
  const auto row = player.Row<Item_items>(request.itemId);
  Require(row->deal != kNotForSale, kBadRequest, "not for sale");
  Require(request.num > 0, kBadRequest, "nothing to sell");
  Pay(player, Items(request.itemId, request.num));
  Grant(player, Coins(request.num * row->price));
  reply.successful = true;
}

void Upgrade(Player& player, const protos::FactoryBuildingUpTime_C& request,
             protos::FactoryBuildingUpTime_S& reply) {
  const Building building = RequireBuilding(player, std::to_string(request.sid));
  const auto row = player.Row<BuildUpdate_data>(building->cid * 10 + building->level);
  Require(row->NextId > 0, kLimitReached, "at the top level");
  Require(Profile(player).ageLevel >= row->NeedPeoLev, kLocked, "the level is too low");
  Pay(player, ParseAssets(row->StuffList));
  ++building->level;
  ReportBuilding(player, building);
  reply.buildingUpdate = MakeRef<protos::BuildingUpdate>();
  reply.buildingUpdate->sid = building->sid;
  reply.buildingUpdate->cid = building->cid;
  reply.buildingUpdate->buildingLevel = building->level;
}

const Feature kWarehouse("warehouse", [](Registry& registry) {
  registry.Route(Sell);
  registry.Route(Upgrade);
});

}  // namespace
}  // namespace sandbox
