// The farm store: new buildings, paid for and put where the player chose.
#include <algorithm>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/building.h"
#include "sandbox/regions.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingLock.h"
#include "tables/FarmStore.h"
#include "tables/Ground.h"

namespace sandbox {
namespace {

using thornvale::FarmStore_Level;

constexpr int kPlace = 2;
constexpr int kStored = 1;
constexpr int kSatisfaction = 13;

// How many a player of that level may own: the last "level_count" step reached.
int Allowed(const FarmStore_Level& row, int level) {
  int allowed = 0;
  for (const std::string& step : engine::Split(row.unLockCount, '|')) {
    const auto parts = engine::Split(step, '_');
    if (parts.size() < 2 || engine::ParseInt(parts[0]) > level) break;
    allowed = engine::ParseInt(parts[1]);
  }
  return allowed;
}

int Owned(Player& player, int cid) {
  int owned = static_cast<int>(BuildingsOfKind(player, cid).size());
  if (const auto lock = player.FindRow<thornvale::BuildingLock_tile>(cid);
      lock && lock->repairBuild > 0)
    owned += static_cast<int>(BuildingsOfKind(player, lock->repairBuild).size());
  return owned;
}

// The entry of the price list for the next one; past its end, the last.
Asset PriceOf(const FarmStore_Level& row, int owned) {
  const auto entries = engine::Split(row.price, '|');
  Require(!entries.empty(), kBadRequest, "not for sale");
  const auto parts = engine::Split(entries.at(std::min<size_t>(owned, entries.size() - 1)), '_');
  Require(parts.size() >= 2, kBadRequest, "a bad price");
  return Currency(engine::ParseInt(parts[0]), engine::ParseInt(parts[1]));
}

// What the next one of that building costs, once the player's era and the count allow it.
Asset NextPrice(Player& player, int cid) {
  const auto row = player.Row<FarmStore_Level>(cid);
  const int level = Profile(player).ageLevel;
  Require(level >= row->unLockLevel, kLocked, "the building is locked");
  const int owned = Owned(player, cid);
  Require(owned < Allowed(*row, level), kLimitReached, "no more of it at this level");
  return PriceOf(*row, owned);
}

// The people of a new house count at once towards the buildings that need more of them.
void MoveIn(Player& player, int cid) {
  const auto tile = player.FindRow<thornvale::Ground_tile>(cid);
  if (tile && tile->Satisfaction > 0) Grant(player, Currency(kSatisfaction, tile->Satisfaction));
}

void Buy(Player& player, const protos::BuildingBuyNew_C& request, protos::BuildingBuyNew_S& reply) {
  const Asset price = NextPrice(player, request.cid);
  Require(request.infos && request.infos->options == kPlace, kBadRequest, "no place given");
  RequireFreeGroundToBuildOn(player, request.cid, request.infos->x, request.infos->y,
                             request.infos->isTurn != 0);
  Pay(player, price);
  const Building building = AddBuilding(player, request.cid, request.infos->x, request.infos->y);
  building->turnFlag = request.infos->isTurn;
  ReportBuilding(player, building);
  reply.sid = building->sid;
  MoveIn(player, request.cid);
}

// The older purchase names no place: the building is paid for as in the store and waits in
// storage, to be put out from the editor's box.
void BuyIntoStorage(Player& player, const protos::BuildingBuy_C& request,
                    protos::BuildingBuy_S& reply) {
  Pay(player, NextPrice(player, request.cid));
  const Building building = AddBuilding(player, request.cid, 0, 0);
  building->idle = kStored;
  ReportBuilding(player, building);
  reply.sid = building->sid;
}

const Feature kStore("store", [](Registry& registry) {
  registry.Route(Buy);
  registry.Route(BuyIntoStorage);
});

}  // namespace
}  // namespace sandbox
