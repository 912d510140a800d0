// Selling goods from the warehouse.
#include "protos/item.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Item.h"
#include "tables/Unlock.h"

namespace sandbox {
namespace {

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

const Feature kWarehouse("warehouse", [](Registry& registry) { registry.Route(Sell); });

}  // namespace
}  // namespace sandbox
