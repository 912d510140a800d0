/*
 * Copies the building records into one list under a per-user storage key, and later rebuilds a
 * single building from that list, so the lookup never asks the building module, which may by then
 * hold another island's buildings.
 */
#include "buildings/home_buildings.h"

#include <string>
#include <vector>

#include "buildings/building_data.h"
#include "buildings/building_data_module.h"
#include "core/game.h"
#include "core/storage_service.h"
#include "protos/map_records.h"

namespace thornvale {
namespace {

constexpr char kHomeBuildings[] = "HomeBuildingsAsLeft";

}  // namespace

void RememberHomeBuildings() {
  std::vector<protos::Building> kept;
  for (const auto& [sid, building] : Injected<IBuildingDataModule>()->GetAllBuildingDates())
    kept.push_back(*building->ToProtosBuilding());
  Game::Storage()->UserSave(kHomeBuildings, kept);
}

Ref<BuildingData> HomeBuildingAsLeft(int cid) {
  for (const protos::Building& kept :
       Game::Storage()->UserLoad<std::vector<protos::Building>>(kHomeBuildings)) {
    // The stored record is only a source: each call wraps it in a new object.
    if (kept.cid == cid) return MakeRef<BuildingData>(kept);
  }
  return nullptr;
}

}  // namespace thornvale
