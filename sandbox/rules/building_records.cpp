/*
 * Keeps the buildings of all islands in one list and tells the client about changes to them. New
 * buildings pass through PutDown, which numbers and stores them, reports them where the client
 * should hear of it and raises BuildingAdded. Lookups hand out references to the stored records,
 * so a caller that changes a field changes the saved building and must then call ReportBuilding
 * for the client to learn of it. Removal takes the building out of the list and the pending
 * updates before BuildingRemoved is raised.
 */
#include "sandbox/rules/building_records.h"

#include <algorithm>

#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"

namespace sandbox {
namespace {

struct SavedBuildings {
  static constexpr char kName[] = "building_records";
  // The beginner guide's island on the device numbers its buildings on from here as well.
  int lastSid = 100000;
  std::vector<Building> all;

  void Fields(auto& visit) {
    visit("lastSid", lastSid);
    visit("all", all);
  }
};

int IslandOf(Player& player) { return Profile(player).instanceId; }

// Serves both the saved list and the reply's updates.
void Erase(std::vector<Building>& buildings, const std::string& sid) {
  std::erase_if(buildings, [&](const Building& building) { return building->sid == sid; });
}

// Registered first, so handlers that run later find the island's buildings already in the updates.
void ShowIsland(Player& player, IslandData& island) {
  for (const Building& building : player.Part<SavedBuildings>().all) {
    if (building->instanceId == island.instanceId) player.updates->building.push_back(building);
  }
}

const Feature kBuildingRecords("building_records",
                               [](Registry& registry) { registry.On(ShowIsland, Order::First); });

}  // namespace

std::vector<Building> Buildings(Player& player) {
  return IslandBuildings(player, IslandOf(player));
}

// The list is a copy, so a caller may add or remove buildings while looping over it. Its elements
// are still the saved records.
std::vector<Building> IslandBuildings(Player& player, int island) {
  std::vector<Building> found = player.Part<SavedBuildings>().all;
  std::erase_if(found, [&](const Building& building) { return building->instanceId != island; });
  return found;
}

std::vector<Building> BuildingsOfKind(Player& player, int cid) {
  return IslandBuildingsOfKind(player, IslandOf(player), cid);
}

std::vector<Building> IslandBuildingsOfKind(Player& player, int island, int cid) {
  std::vector<Building> found = IslandBuildings(player, island);
  std::erase_if(found, [&](const Building& building) { return building->cid != cid; });
  return found;
}

// Searches every island, not just the one on show; null when there is none.
Building FindBuilding(Player& player, const std::string& sid) {
  for (const Building& building : player.Part<SavedBuildings>().all) {
    if (building->sid == sid) return building;
  }
  return nullptr;
}

Building RequireBuilding(Player& player, const std::string& sid) {
  Building building = FindBuilding(player, sid);
  Require(bool(building), kNotFound, "no building " + sid);
  return building;
}

namespace {

// A reply names a building of another island only where it is told to: the map that the client
// shows would take it for one of its own.
Building PutDown(Player& player, int island, int cid, int x, int y, int level, bool scenery,
                 bool told = false) {
  SavedBuildings& saved = player.Part<SavedBuildings>();
  // Held by its own reference, not as a reference into the list, which may move its elements if a
  // BuildingAdded handler puts down another building.
  const Building building = saved.all.emplace_back(MakeRef<protos::Building>());
  // The number is raised first, so the first building gets "100001". Nothing here lowers it, so
  // the sid of a removed building is not given out again.
  building->sid = std::to_string(++saved.lastSid);
  building->cid = cid;
  building->uid = player.Uid();
  building->x = x;
  building->y = y;
  building->level = level;
  building->instanceId = island;
  // Reported before the event, so a handler that calls ReportBuilding replaces this entry instead
  // of adding a second one.
  if (told || island == IslandOf(player)) player.updates->building.push_back(building);
  player.Raise(BuildingAdded{building, scenery});
  return building;
}

}  // namespace

Building AddBuilding(Player& player, int cid, int x, int y, int level) {
  return PutDown(player, IslandOf(player), cid, x, y, level, false);
}

// A request made in play is told of home buildings even when another island is on show; otherwise
// only when home is.
bool TellsOfHome(Player& player, Asked asked) {
  return asked == Asked::InPlay || IslandOf(player) == kHomeIsland;
}

Building AddHomeBuilding(Player& player, int cid, int x, int y, Asked asked) {
  return PutDown(player, kHomeIsland, cid, x, y, 1, false, TellsOfHome(player, asked));
}

void PlaceAtOnce(Player& player, const Building& building) {
  constexpr int kPlaceAtOnce = 1;
  if (building->instanceId != IslandOf(player)) return;
  // Works on a copy, so that syncType reaches the client but not the saved building.
  const auto placed = MakeRef<protos::Building>(*building);
  placed->syncType = kPlaceAtOnce;
  ReportBuilding(player, placed);
}

// On the island on show the second call replaces the first report with the marked copy; for other
// islands the plain report stays.
void TellAgain(Player& player, const Building& building) {
  ReportBuilding(player, building);
  PlaceAtOnce(player, building);
}

void TellAgainOfKind(Player& player, int cid) {
  for (const Building& standing : IslandBuildingsOfKind(player, kHomeIsland, cid))
    TellAgain(player, standing);
}

Building AddScenery(Player& player, int cid, int x, int y) {
  return PutDown(player, IslandOf(player), cid, x, y, 1, true);
}

void ReportBuilding(Player& player, const Building& building) {
  // The argument may be an element of the updates list itself, which the erase below would
  // destroy, so a reference of its own is taken first.
  const Building reported = building;
  // Keeps one entry for each sid in a reply, with the latest report at the end.
  Erase(player.updates->building, reported->sid);
  player.updates->building.push_back(reported);
}

void RemoveBuilding(Player& player, const std::string& sid) {
  // Keeps the record alive past the erasing, for its sid and for the event.
  const Building building = RequireBuilding(player, sid);
  Erase(player.Part<SavedBuildings>().all, building->sid);
  // Without this the same reply could both show the building and remove it.
  Erase(player.updates->building, building->sid);
  player.removes->building.push_back(building->sid);
  // By now FindBuilding no longer gives the building, so handlers must use the record in the
  // event.
  player.Raise(BuildingRemoved{building});
}

}  // namespace sandbox
