/*
 * Answers 1 or 0 for a building's sid: whether the elves or airport data holds an entry for it, or
 * whether its character is still to be gained.
 */
#include <algorithm>

#include "buildings/building_data_module.h"
#include "buildings/red/mine_red_manager.h"
#include "characters/elves_mutual.h"
#include "characters/mutual/airport_mutual.h"
#include "heroes/character_data_module.h"
#include "tables/Ground.h"

// The buildings that stand for a feature or an activity.
namespace thornvale::MineRedManager {
namespace {

// Null both for an unknown sid and for a cid without a row, so callers need one check.
Ref<Ground_tile> TileOf(const std::string& sid) {
  const auto building = BuildingDataModule()->GetBuildingBySid(sid);
  return building ? Ground_tile::Get(building->cid) : nullptr;
}

}  // namespace

int FactoryElvesMutual(const std::string& sid) {
  return Injected<IElvesMutualImp>()->BuildMutual.contains(sid);
}

int AirportElvesMutual(const std::string& sid) {
  return Injected<IAirportMutualDataModule>()->AirportMutualBubbleData.contains(sid);
}

int ElvesBudingRed(const std::string& sid) {
  const auto tile = TileOf(sid);
  // A building without a tile gives 0, not 1, although no character was found for it.
  return tile && !Injected<ICharacterDataModule>()->GetPlayerDataByCidNotLevel(
                     tile->InstanceBuildingCharacterId);
}

}  // namespace thornvale::MineRedManager
