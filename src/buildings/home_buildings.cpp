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

// What a card reads of a building: which it is, its level, and its own repair cost.
struct KeptBuilding {
  int cid = 0;
  std::string sid;
  int level = 0;
  std::string repair;

  void Fields(auto& visit) {
    visit("cid", cid);
    visit("sid", sid);
    visit("level", level);
    visit("repair", repair);
  }
};

}  // namespace

void RememberHomeBuildings() {
  std::vector<KeptBuilding> kept;
  for (const auto& [sid, building] : Injected<IBuildingDataModule>()->GetAllBuildingDates())
    kept.push_back({building->cid, building->sid, building->level, building->BuildingRepair});
  Game::Storage()->UserSave(kHomeBuildings, kept);
}

Ref<BuildingData> HomeBuildingAsLeft(int cid) {
  for (const KeptBuilding& kept :
       Game::Storage()->UserLoad<std::vector<KeptBuilding>>(kHomeBuildings)) {
    if (kept.cid != cid) continue;
    protos::Building record;
    record.cid = kept.cid;
    record.sid = kept.sid;
    record.level = kept.level;
    record.repairItem = kept.repair;
    return MakeRef<BuildingData>(record);
  }
  return nullptr;
}

}  // namespace thornvale
