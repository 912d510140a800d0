// Building skins: worn in a building's slots or held as items, and bought in the skin shop.
#include <string>
#include <vector>

#include "protos/building.h"
#include "sandbox/prosperity.h"
#include "sandbox/regions.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/feature.h"
#include "tables/SkinBuilding.h"

namespace sandbox {
namespace {

using thornvale::SkinBuilding_Skin;
using thornvale::SkinBuilding_SkinShop;

// Values a client sends in BuildingSkinOperation_C; Operate refuses any other type.
enum Operation : int { kDefault = 0, kWear = 1, kTakeOff = 2 };
enum Commodity : int { kSkin = 0, kDecoration = 1, kGift = 2 };
// A skin whose UseType is kShopShip needs five copies, however many buildings of its kind stand.
// kShopShipBoats is also the last position that Slot accepts, and IsComplete relies on that when
// it loops over the slots.
constexpr int kShopShip = 3;
constexpr int kShopShipBoats = 5;

// Hands out a reference into the building's own record, so assigning to the result changes what
// the building wears. A position outside 0 to 5 is refused.
int& Slot(protos::Building& building, int position) {
  switch (position) {
    case 0:
      return building.skinId;
    case 1:
      return building.skinOtherId;
    case 2:
      return building.skinOtherId2;
    case 3:
      return building.skinOtherId3;
    case 4:
      return building.skinOtherId4;
    case 5:
      return building.skinOtherId5;
    default:
      Refuse(kBadRequest, "no such skin slot");
  }
}

Ref<SkinBuilding_Skin> SkinOf(Player& player, int skinId, const protos::Building& building) {
  const auto skin = player.Row<SkinBuilding_Skin>(skinId);
  Require(skin->BuildingID == building.cid, kBadRequest, "the skin is for another building");
  return skin;
}

// A skin that comes off a slot goes back into the inventory, unless it is the default look.
void TakeOff(Player& player, int& slot) {
  // An empty slot holds 0. Where no skin row matches the slot's id there is nothing to give back,
  // and the slot is just cleared.
  const auto worn = player.FindRow<SkinBuilding_Skin>(slot);
  // The flag reads the other way round from its name: 0 marks the default look, any other value a
  // skin that exists as an item.
  if (worn && worn->isDefaultSkin != 0) Grant(player, Items(worn->ID, 1));
  slot = 0;
}

// A skin that is an item moves between inventory and slot one copy at a time: wearing takes one
// out, and TakeOff puts the replaced one back. The building, the skin's kind and the slot are all
// checked before anything moves.
void Operate(Player& player, const protos::BuildingSkinOperation_C& request,
             protos::BuildingSkinOperation_S& reply) {
  const Building building = RequireBuilding(player, request.sid);
  const auto skin = SkinOf(player, request.skinId, *building);
  int& slot = Slot(*building, request.positionType);
  switch (request.type) {
    case kDefault:
      Require(skin->isDefaultSkin == 0, kBadRequest, "not the default skin");
      TakeOff(player, slot);
      slot = skin->ID;
      break;
    case kWear:
      // Wearing what is already worn costs no copy, yet the building is still reported and the
      // reply filled in.
      if (slot == skin->ID) break;
      // Payment comes before the slot changes, so a player without the item keeps the old skin on.
      if (skin->isDefaultSkin != 0) Pay(player, Items(skin->ID, 1));
      TakeOff(player, slot);
      slot = skin->ID;
      break;
    case kTakeOff:
      // The slot ends at 0, not at the id of a default skin.
      Require(slot == skin->ID, kBadRequest, "the slot does not wear that skin");
      TakeOff(player, slot);
      break;
    default:
      Refuse(kBadRequest, "no such skin operation");
  }
  ReportBuilding(player, building);
  reply.instanceId = request.instanceId;
  reply.sid = request.sid;
  reply.type = request.type;
  reply.positionType = request.positionType;
  reply.skinId = request.skinId;
}

// Worn in every slot it can be, counting those held: nothing more of it is of use.
bool IsComplete(Player& player, const SkinBuilding_Skin& skin) {
  const auto buildings = BuildingsOfKind(player, skin.BuildingID);
  // With no building to wear it, the skin counts as complete, so BuyTab passes over it.
  if (buildings.empty()) return true;
  int owned = Stock(player, skin.ID);
  for (const Building& building : buildings) {
    for (int position = 0; position <= kShopShipBoats; ++position)
      owned += Slot(*building, position) == skin.ID ? 1 : 0;
  }
  // With three buildings, one copy worn and one in stock make 2 of 3, so the skin is not complete
  // yet.
  const int needed =
      skin.UseType == kShopShip ? kShopShipBoats : static_cast<int>(buildings.size());
  return owned >= needed;
}

// The skins among goods bought: a decoration raises the score only as it is put down.
Assets SkinsAmong(Player& player, const Assets& goods) {
  Assets skins;
  std::ranges::copy_if(goods, std::back_inserter(skins), [&](const Asset& asset) {
    return player.FindRow<SkinBuilding_Skin>(asset.cid) != nullptr;
  });
  return skins;
}

void Buy(Player& player, const SkinBuilding_SkinShop& entry, int count) {
  // A count of zero or less would turn the price into nothing or a negative sum.
  Require(count >= 1, kBadRequest, "nothing to buy");
  // Only the first asset of the price is charged; an entry without a price throws here, before
  // anything is granted.
  Asset price = ParseAssets(entry.PresentPrice).at(0);
  price.num *= count;
  Pay(player, price);
  const Assets bought = entry.CommodityType == kGift ? ParseAssets(entry.Gift, kItemAsset)
                                                     : Assets{Items(entry.Reward, count)};
  Grant(player, bought);
  RaiseScore(player, SkinsAmong(player, bought));
}

// A whole tab: what is still missing of it, each entry paid in its own price.
void BuyTab(Player& player, int shopType) {
  int bought = 0;
  for (const auto& entry : player.Rows<SkinBuilding_SkinShop>()) {
    if (entry->SkinShopType != shopType) continue;
    if (entry->CommodityType == kSkin) {
      const auto skin = player.FindRow<SkinBuilding_Skin>(entry->Reward);
      // Checked afresh for each entry, so copies granted earlier in this loop already count. An
      // incomplete skin gets one more copy per entry, not all that it lacks.
      if (!skin || IsComplete(player, *skin)) continue;
    }
    Buy(player, *entry, 1);
    ++bought;
  }
  Require(bought > 0, kBadRequest, "nothing left to buy in the tab");
}

void ShopBuy(Player& player, const protos::BuildingSkinShopBuy_C& request,
             protos::BuildingSkinShopBuy_S& reply) {
  reply.skinShopCsvId = request.skinShopCsvId;
  // A buyMode other than 0 is itself the tab to buy, and the entry id is then only echoed back.
  if (request.buyMode != 0) return BuyTab(player, request.buyMode);
  const auto entry = player.Row<SkinBuilding_SkinShop>(request.skinShopCsvId);
  if (entry->CommodityType != kDecoration) return Buy(player, *entry, request.num);
  // A decoration is put down where the player placed it.
  Require(request.x > 0 && request.y > 0, kBadRequest, "no cell for the decoration");
  // The ground is checked before the payment, so a blocked cell costs nothing.
  RequireFreeGroundToBuildOn(player, entry->Reward, request.x, request.y, request.turn != 0);
  Pay(player, ParseAssets(entry->PresentPrice).at(0));
  // The decoration goes straight onto the map and never passes through the inventory.
  const Building placed = AddBuilding(player, entry->Reward, request.x, request.y);
  placed->turnFlag = request.turn;
  ReportBuilding(player, placed);
}

const Feature kSkins("skins", [](Registry& registry) {
  registry.Route(Operate);
  registry.Route(ShopBuy);
});

}  // namespace
}  // namespace sandbox
