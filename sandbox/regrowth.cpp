// What grows back on the home island by itself: the weeds of each resource area, and trees,
// rocks, bushes and grass, each kind on its own clock.
#include <algorithm>

#include "protos/login_data.h"
#include "protos/map_objects.h"
#include "protos/map_records.h"
#include "protos/plant_growth.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingLock.h"
#include "tables/GroundLock.h"
#include "tables/Map.h"

namespace sandbox {
namespace {

// Both periods are in milliseconds, the unit of player.Now().
constexpr int64_t kAreaRegrowth = 10 * 60 * 1000;
constexpr int64_t kKindRegrowth = 15 * 60 * 1000;
// Growth of a kind stops while this many of it stand on the island.
constexpr int kMostOfAKind = 40;
constexpr int kTriesForACell = 30;
constexpr int kWeeds = 860004;
// The obstacle that each kind of growth is, by CollectGrowthType.
const std::map<int, int> kGrowthCids = {{1, 860004}, {2, 860001}, {3, 860006}, {4, 860003}};

// Due times in milliseconds: areaDue is keyed by region id, kindDue by growth type. A key is
// missing until its clock is first asked for.
struct Regrowth {
  static constexpr char kName[] = "regrowth";
  std::map<int, int64_t> areaDue;
  std::map<int, int64_t> kindDue;

  void Fields(auto& visit) {
    visit("areaDue", areaDue);
    visit("kindDue", kindDue);
  }
};

// try_emplace leaves an existing due time alone, so only the first look at a key starts its clock,
// one whole period from now. The result refers into the map, and assigning to it moves the clock.
int64_t& DueOf(std::map<int, int64_t>& dues, int key, Player& player, int64_t every) {
  return dues.try_emplace(key, player.Now() + every).first->second;
}

// Whether a building of the player's, a plot or a house and not a thing to clear, stands on the
// cell or on one beside it. A tree that grew beside a plot would stand over it and take its taps.
bool IsBesideABuilding(Player& player, int x, int y) {
  return std::ranges::any_of(Buildings(player), [&](const Building& building) {
    // Whatever has a BuildingLock row is passed over here, so new growth may stand right beside
    // old growth; IsBuiltOn still keeps it off the same cell.
    if (player.FindRow<thornvale::BuildingLock_tile>(building->cid)) return false;
    // Tries the 3 by 3 block around the cell: for 10, 20 that is x 9 to 11 and y 19 to 21.
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (Covers(player, building, x + dx, y + dy)) return true;
      }
    }
    return false;
  });
}

bool MayGrowOn(Player& player, int x, int y) {
  return IsOpenGround(player, kHomeIsland, x, y) && !IsBuiltOn(player, x, y) &&
         !IsBesideABuilding(player, x, y);
}

// A free cell of bare grass on open ground, clear of the buildings, if one turns up.
std::optional<std::pair<int, int>> FreeGrass(Player& player) {
  // Cells are drawn at random and may repeat, so on a crowded island this can come back empty
  // although a free cell is left.
  const auto cells = GrassCells(player, kHomeIsland);
  if (cells.empty()) return std::nullopt;
  for (int attempt = 0; attempt < kTriesForACell; ++attempt) {
    const auto* cell = cells.at(player.Roll(0, int(cells.size()) - 1));
    if (MayGrowOn(player, cell->x, cell->y)) return {{cell->x, cell->y}};
  }
  return std::nullopt;
}

// Puts one growth on the map and gives its cell, or null when nothing grew, which callers take as
// a normal outcome.
Ref<protos::PVection3> Grow(Player& player, int cid) {
  // BuildingsOfKind and AddBuilding both work on the island on show, so without this check growth
  // would land on another island.
  if (Profile(player).instanceId != kHomeIsland) return nullptr;
  if (BuildingsOfKind(player, cid).size() >= kMostOfAKind) return nullptr;
  const auto place = FreeGrass(player);
  if (!place) return nullptr;
  AddBuilding(player, cid, place->first, place->second);
  const auto cell = MakeRef<protos::PVection3>();
  cell->x = float(place->first);
  cell->y = float(place->second);
  return cell;
}

// The first row for the region decides; a region without a row is no resource area.
bool IsResourceArea(Player& player, int area) {
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->InstanceId == kHomeIsland && row->RegionId == area) return row->IsResouceRegion == 1;
  }
  return false;
}

void ReportArea(Player& player, int area) {
  const auto row =
      player.updates->areaRefresh.emplace_back(MakeRef<protos::FreeResourceAreaRefreshTime>());
  row->areaId = area;
  row->refreshTime = DueOf(player.Part<Regrowth>().areaDue, area, player, kAreaRegrowth);
}

void ShowAreas(Player& player, IslandData& island) {
  if (island.instanceId != kHomeIsland) return;
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->InstanceId == kHomeIsland && row->IsResouceRegion == 1)
      ReportArea(player, row->RegionId);
  }
}

void RegrowArea(Player& player, const protos::RefreshResource_C& request,
                protos::RefreshResource_S& reply) {
  // Checked before DueOf, which would otherwise store a clock for an id that does not exist.
  Require(IsResourceArea(player, request.areaId), kBadRequest, "no such resource area");
  reply.areaId = request.areaId;
  int64_t& due = DueOf(player.Part<Regrowth>().areaDue, request.areaId, player, kAreaRegrowth);
  // A request may come up to a second early: with a due time of 600000, one at 599000 still
  // counts.
  if (player.Now() + 1000 >= due) {
    if (const auto cell = Grow(player, kWeeds)) reply.vection.push_back(cell);
    // The clock restarts even when nothing grew, and from now, so periods missed while away are
    // not made up.
    due = player.Now() + kAreaRegrowth;
  }
  // Comes last so that the reply carries the new due time.
  ReportArea(player, request.areaId);
}

Ref<protos::PlantGrowthData> KindClock(Player& player, int type) {
  const auto clock = MakeRef<protos::PlantGrowthData>();
  clock->type = type;
  clock->endTime = DueOf(player.Part<Regrowth>().kindDue, type, player, kKindRegrowth);
  return clock;
}

void RegrowKind(Player& player, const protos::GetPlantGrowthInfo_C& request,
                protos::GetPlantGrowthInfo_S& reply) {
  const auto cid = kGrowthCids.find(request.type);
  Require(cid != kGrowthCids.end(), kBadRequest, "no such kind of growth");
  // A reference into the map, so the assignment below is what KindClock reads at the end.
  int64_t& due = DueOf(player.Part<Regrowth>().kindDue, request.type, player, kKindRegrowth);
  if (player.Now() + 1000 >= due) {
    // Stays null when the clock is not due or no cell was found.
    reply.pVection = Grow(player, cid->second);
    due = player.Now() + kKindRegrowth;
  }
  reply.plantData = KindClock(player, request.type);
}

// Fills the login reply with one clock for each type in kGrowthCids, starting those that never
// ran. The area list is left empty here; ShowAreas reports the areas through the updates.
void ListClocks(Player& player, LoginData& login) {
  login.batch.buildingDataBean->refreshResourceArea = MakeRef<protos::RefreshResourceArea_S>();
  const auto clocks = login.batch.timeDataBean->getAllPlantGrowthInfo =
      MakeRef<protos::GetAllPlantGrowthInfo_S>();
  for (const auto& [type, cid] : kGrowthCids)
    clocks->plantDataInfos.push_back(KindClock(player, type));
}

const Feature kRegrowth("regrowth", [](Registry& registry) {
  registry.On(ShowAreas);
  registry.On(ListClocks);
  registry.Route(RegrowArea);
  registry.Route(RegrowKind);
});

}  // namespace
}  // namespace sandbox
