// The regions of the islands: which are open, and opening them by clearing what stands in the way.
#include <algorithm>
#include <optional>
#include <set>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/building.h"
#include "protos/instance.h"
#include "protos/login_data.h"
#include "protos/map_records.h"
#include "sandbox/battle.h"
#include "sandbox/discounts.h"
#include "sandbox/island_ground.h"
#include "sandbox/regions.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/feature.h"
#include "sandbox/tasks.h"
#include "sandbox/warehouse.h"
#include "tables/BuildingLock.h"
#include "tables/Collectionrategear.h"
#include "tables/Ground.h"
#include "tables/GroundLock.h"
#include "tables/Map.h"

namespace sandbox {
namespace {

using Region = Ref<thornvale::GroundLock_tile>;
using Cell = std::pair<int, int>;

constexpr int kWhiteTile = 4;
constexpr int kBuyUnlock = 3;
constexpr int kTaskUnlock = 2;
constexpr int kGridUnlock = 7;
constexpr int kForeverLock = 999;
constexpr int kRemoveRuins = 0;
constexpr int kCoverLayer = 11;
// Clouds stand on every other cell each way, and overlap.
constexpr int kCloudSpacing = 2;
constexpr int kBuyRegion = 1;
constexpr int kSaleSign = 1091;
// An island's first ground is open from the start, and is no region that the player has opened.
constexpr int kFirstGround = 10000;
// Grass over the sand: only there does anything take root or stand.
constexpr char kGrass[] = "1002|1003";

struct Regions {
  static constexpr char kName[] = "regions";
  std::map<int, std::set<int>> openByIsland;

  void Fields(auto& visit) { visit("openByIsland", openByIsland); }
};

std::set<int>& OpenRegions(Player& player, int island) {
  return player.Part<Regions>().openByIsland[island];
}

// The big regions that the player has opened, by island: the client draws no ground of one that
// is still closed.
struct BigRegions {
  static constexpr char kName[] = "big_regions";
  std::map<int, std::set<int>> openByIsland;

  void Fields(auto& visit) { visit("openByIsland", openByIsland); }
};

void ReportBigRegions(Player& player, const std::vector<int>& cids) {
  if (cids.empty()) return;
  if (!player.updates->bigRegionUnlock)
    player.updates->bigRegionUnlock = MakeRef<protos::BigRegionUnlock>();
  std::ranges::copy(cids, std::back_inserter(player.updates->bigRegionUnlock->cids));
}

Region FindRegion(Player& player, int island, int regionId) {
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->InstanceId == island && row->RegionId == regionId) return row;
  }
  return nullptr;
}

std::vector<Cell> ParseCells(std::string_view text) {
  std::vector<Cell> cells;
  for (const std::string& item : engine::Split(text, '|')) {
    const std::vector<std::string> parts = engine::Split(item, '_');
    if (parts.size() < 2) continue;
    const auto x = engine::TryParseInt(parts[0]);
    const auto y = engine::TryParseInt(parts[1]);
    if (x && y) cells.emplace_back(*x, *y);
  }
  return cells;
}

// A grid region's key cells, joined by "&" when each of them must be clear.
std::vector<Cell> KeyCells(const thornvale::GroundLock_tile& row, bool& allOf) {
  const size_t any = row.LockParam.find('|');
  const size_t all = row.LockParam.find('&');
  allOf = (any == std::string::npos || any < 1) && all != std::string::npos && all >= 1;
  std::string text = row.LockParam;
  if (allOf) std::ranges::replace(text, '&', '|');
  return ParseCells(text);
}

bool Covers(Player& player, const Building& building, Cell cell) {
  const auto [width, height] = SpanOf(player, building->cid, building->turnFlag != 0);
  return cell.first >= building->x && cell.first < building->x + width &&
         cell.second >= building->y && cell.second < building->y + height;
}

// Whether a thing still to be cleared stands on the cell; `gone` is being cleared now.
bool IsBlocked(Player& player, Cell cell, const std::string& gone = {}) {
  return std::ranges::any_of(Buildings(player), [&](const Building& building) {
    return building->sid != gone && player.FindRow<thornvale::BuildingLock_tile>(building->cid) &&
           Covers(player, building, cell);
  });
}

bool MayOpen(Player& player, const thornvale::GroundLock_tile& row, const std::string& gone = {}) {
  if (row.LockType == kForeverLock) return false;
  if (row.LockType == kTaskUnlock)
    return std::ranges::count(CompletedTasks(player), engine::ParseInt(row.LockParam)) > 0;
  if (row.LockType != kGridUnlock) return true;
  bool allOf = false;
  const std::vector<Cell> keys = KeyCells(row, allOf);
  const auto clear = [&](Cell cell) { return !IsBlocked(player, cell, gone); };
  return allOf ? std::ranges::all_of(keys, clear) : std::ranges::any_of(keys, clear);
}

// Clouds keep a cell away from the region's edge, so that what bars the way stays in sight.
std::vector<Cell> CloudCells(const thornvale::GroundLock_tile& row) {
  std::vector<Cell> cells;
  if (row.cloudId.empty()) return cells;
  const std::vector<Cell> region = ParseCells(row.TilePos);
  const std::set<Cell> inside(region.begin(), region.end());
  const auto isInner = [&](Cell cell) {
    for (int dx = -1; dx <= 1; ++dx) {
      for (int dy = -1; dy <= 1; ++dy) {
        if (!inside.contains({cell.first + dx, cell.second + dy})) return false;
      }
    }
    return true;
  };
  for (const Cell cell : region) {
    if (cell.first % kCloudSpacing == 0 && cell.second % kCloudSpacing == 0 && isInner(cell))
      cells.push_back(cell);
  }
  return cells;
}

// A region for sale has a sign on its tag cell, among the clouds.
std::vector<Cell> SignCells(const thornvale::GroundLock_tile& row) {
  if (row.LockType != kBuyUnlock) return {};
  return ParseCells(row.coolDownTagPos);
}

void Cover(Player& player, Cell cell, int cid) {
  const auto tile = std::ranges::find_if(player.updates->tile, [&](const auto& one) {
    return one->x == cell.first && one->y == cell.second;
  });
  if (tile == player.updates->tile.end()) return;
  const auto info = (*tile)->infos.emplace_back(MakeRef<protos::TileInfo>());
  info->layer = kCoverLayer;
  info->cid = cid;
}

// A locked region lies under the clouds that its row names, on the cells' top layer.
void CoverWithClouds(Player& player, const thornvale::GroundLock_tile& row) {
  // A region without clouds, or without cells, has nothing to cover.
  for (const Cell cell : CloudCells(row)) Cover(player, cell, engine::ParseInt(row.cloudId));
  for (const Cell cell : SignCells(row)) Cover(player, cell, kSaleSign);
}

void LiftClouds(Player& player, const thornvale::GroundLock_tile& row) {
  std::vector<Cell> covered = CloudCells(row);
  std::ranges::copy(SignCells(row), std::back_inserter(covered));
  for (const Cell cell : covered) {
    const auto key = player.removes->tile.emplace_back(MakeRef<protos::TilePK>());
    key->x = cell.first;
    key->y = cell.second;
    key->layer = {kCoverLayer};
  }
}

void Open(Player& player, int island, int regionId) {
  if (!OpenRegions(player, island).insert(regionId).second) return;
  if (const Region row = FindRegion(player, island, regionId)) LiftClouds(player, *row);
  if (!player.updates->unlockTile) player.updates->unlockTile = MakeRef<protos::UnlockTile>();
  player.updates->unlockTile->cids.push_back(regionId);
}

void OpenFirstGround(Player& player, NewPlayer&) {
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->LockType == kWhiteTile) OpenRegions(player, row->InstanceId).insert(row->RegionId);
  }
}

// The regions that the player has opened, as the client is told of them.
std::vector<int> Reported(const std::set<int>& open) {
  std::vector<int> regions(open.begin(), open.end());
  std::erase(regions, kFirstGround);
  return regions;
}

void ShowRegions(Player& player, IslandData& island) {
  const std::set<int>& open = OpenRegions(player, island.instanceId);
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->InstanceId == island.instanceId && !open.contains(row->RegionId))
      CoverWithClouds(player, *row);
  }
  player.updates->unlockTile = MakeRef<protos::UnlockTile>();
  player.updates->unlockTile->cids = Reported(open);
  const std::set<int>& bigRegions = player.Part<BigRegions>().openByIsland[island.instanceId];
  ReportBigRegions(player, {bigRegions.begin(), bigRegions.end()});
}

void ReportRegions(Player& player, LoginData& login) {
  for (const auto& [island, open] : player.Part<Regions>().openByIsland) {
    const auto report = MakeRef<protos::GetUnlockRegion_S>();
    report->instanceId = island;
    report->regionIds = Reported(open);
    login.batch.baseDataBean->getUnlockRegion.push_back(report);
  }
}

// A region that is open already is answered as done, since the client asks again on purpose.
void RemoveRuins(Player& player, const protos::UpdateRuinsTile_C& request,
                 protos::UpdateRuinsTile_S& reply) {
  const int island = request.instanceId ? request.instanceId : Profile(player).instanceId;
  Require(request.flag == kRemoveRuins || request.flag == kBuyRegion, kBadRequest, "bad flag");
  for (const int regionId : request.cid) {
    const Region row = FindRegion(player, island, regionId);
    Require(bool(row), kNotFound, "no such region");
    if (OpenRegions(player, island).contains(regionId)) continue;
    if (request.flag == kBuyRegion) {
      Require(row->LockType == kBuyUnlock, kBadRequest, "that region is not for sale");
      Pay(player, ParseAssets(row->LockParam));
    } else {
      Require(MayOpen(player, *row), kNotReady, "the way to the region is not clear");
    }
    Open(player, island, regionId);
  }
  reply.cid = request.cid;
  reply.instanceId = island;
}

Assets Times(Assets assets, int multiple) {
  for (Asset& asset : assets) asset.num *= multiple;
  return assets;
}

// A clearing paid in energy for a reward may be paid several times over for as many rewards, by
// one of the energy multiple's gears.
int MultipleOf(Player& player, const thornvale::BuildingLock_tile& lock, int asked) {
  if (asked <= 1) return 1;
  const Assets cost = ParseAssets(lock.expend);
  const bool paidInEnergy = !cost.empty() && cost.front() == Energy(cost.front().num);
  const auto gears = player.Rows<thornvale::Collectionrategear_magnification>();
  const bool aGear = std::ranges::any_of(
      gears, [asked](const auto& gear) { return gear->Openmagnification == asked; });
  Require(paidInEnergy && !lock.reward.empty() && aGear, kBadRequest,
          "the building takes no such multiple");
  return asked;
}

// A lock point under the building holds it until the point's tasks are done.
void RequireLockPointsMet(Player& player, const Building& building, int island) {
  const std::vector<int> done = CompletedTasks(player);
  for (const auto& point : player.Rows<thornvale::GroundLock_LockPoint>()) {
    const std::vector<Cell> cells = ParseCells(point->Point);
    if (point->InstanceId != island || cells.empty() || !Covers(player, building, cells.front()))
      continue;
    for (const std::string& task : engine::Split(point->Task, '|')) {
      Require(task.empty() || std::ranges::count(done, engine::ParseInt(task)) > 0, kNotReady,
              "a task of the lock point is not done");
    }
  }
}

// The last level of a building that is collected level by level, none for one that goes.
std::optional<int> LastCollectLevel(const thornvale::BuildingLock_tile& lock) {
  if (lock.collectData.empty()) return std::nullopt;
  return engine::ParseInt(engine::Split(lock.collectData, '_').front()) + 1;
}

// A building collected level by level stays, one level on, until its last.
void CollectOneLevel(Player& player, const Building& building, int last) {
  building->level = std::min(building->level + 1, last);
  ReportBuilding(player, building);
}

void UnlockBuilding(Player& player, const protos::BuildingUnLock_C& request,
                    protos::BuildingUnLock_S& reply) {
  const Building building = RequireBuilding(player, request.sid);
  const auto lock = player.Row<thornvale::BuildingLock_tile>(building->cid);
  const std::optional<int> lastLevel = LastCollectLevel(*lock);
  Require(!lastLevel || building->level < *lastLevel, kBadRequest,
          "the building is collected to its end");
  RequireBossesBeaten(player, building->sid, building->cid);
  RequireLockPointsMet(player, building, Profile(player).instanceId);
  const int island = Profile(player).instanceId;
  std::vector<int> regions;
  for (const int regionId : request.regionIds) {
    const Region row = FindRegion(player, island, regionId);
    Require(row && MayOpen(player, *row, building->sid), kBadRequest,
            "the building does not open that region");
    regions.push_back(regionId);
  }
  const int multiple = MultipleOf(player, *lock, request.multiple);
  // The price that the clearing's tag shows: the multiple's, after the running discounts.
  Pay(player, DiscountedPrice(player, Times(ParseAssets(lock->expend), multiple)));
  Assets given = EmptyHolder(player, building->sid);
  Grant(player, given);
  const Gains gains = GrantWithinRoom(player, Times(ParseAssets(lock->reward), multiple),
                                      {building->x, building->y, request.emptyGrids});
  given.insert(given.end(), gains.granted.begin(), gains.granted.end());
  reply.dropFlyAssets = ToMessages(given);
  reply.dropContainAssets = gains.kept;
  reply.multiple = multiple;
  player.Raise(ThingCleared{building->cid});
  if (lastLevel) {
    CollectOneLevel(player, building, *lastLevel);
  } else {
    RemoveBuilding(player, building->sid);
  }
  for (const int regionId : regions) Open(player, island, regionId);
  reply.regionIds = regions;
}

// The developer panel's force-unlock opens, on the island on show, the big region that it names
// with all of its regions, or the region of that id, whatever stands in the way.
void ForceUnlockRegion(Player& player, const protos::TryForceUnlockRegion_C& request,
                       protos::TryForceUnlockRegion_S&) {
  Require(player.IsDeveloper(), kLocked, "not a developer");
  const int island = Profile(player).instanceId;
  std::vector<int> regions;
  bool bigRegion = false;
  for (const auto& row : player.Rows<thornvale::GroundLock_tile>()) {
    if (row->InstanceId != island || request.regionId <= 0) continue;
    bigRegion = bigRegion || row->BigRegionId == request.regionId;
    const bool named = row->RegionId == request.regionId || row->BigRegionId == request.regionId;
    if (named && row->LockType != kForeverLock) regions.push_back(row->RegionId);
  }
  Require(bigRegion || !regions.empty(), kNotFound, "no such region on the island");
  if (bigRegion && player.Part<BigRegions>().openByIsland[island].insert(request.regionId).second)
    ReportBigRegions(player, {request.regionId});
  for (const int regionId : regions) Open(player, island, regionId);
}

}  // namespace

bool IsOpenGround(Player& player, int island, int x, int y) {
  for (const int regionId : OpenRegions(player, island)) {
    const Region row = FindRegion(player, island, regionId);
    if (row && std::ranges::count(ParseCells(row->TilePos), Cell{x, y}) > 0) return true;
  }
  return false;
}

std::pair<int, int> SpanOf(Player& player, int cid, bool turned) {
  const auto ground = player.FindRow<thornvale::Ground_tile>(cid);
  const int row = ground ? ground->Row : 1;
  const int col = ground ? ground->Col : 1;
  return turned ? std::pair{col, row} : std::pair{row, col};
}

bool Covers(Player& player, const Building& building, int x, int y) {
  return Covers(player, building, Cell{x, y});
}

std::vector<const thornvale::Map_Tile*> GrassCells(Player& player, int island) {
  std::vector<const thornvale::Map_Tile*> cells;
  for (const auto& cell : player.Rows<thornvale::Map_Tile>()) {
    if (cell->InstanceId == island && cell->Cids == kGrass) cells.push_back(cell.get());
  }
  return cells;
}

namespace {

// The client's layer of water, where nothing stands.
constexpr int kWaterLayer = 100;

std::vector<Cell> FootprintOf(Player& player, int cid, int x, int y, bool turned) {
  const auto [width, height] = SpanOf(player, cid, turned);
  std::vector<Cell> cells;
  for (int dx = 0; dx < width; ++dx) {
    for (int dy = 0; dy < height; ++dy) cells.emplace_back(x + dx, y + dy);
  }
  return cells;
}

// Whether the ground drawn on the island's cell, with what the player painted over it, is water.
bool IsUnderWater(Player& player, int island, Cell cell) {
  for (const auto& tile : player.Rows<thornvale::Map_Tile>()) {
    if (tile->InstanceId != island || tile->x != cell.first || tile->y != cell.second) continue;
    const auto ground = GroundCell(player, *tile, player.Uid());
    return std::ranges::any_of(ground->infos,
                               [](const auto& info) { return info->layer == kWaterLayer; });
  }
  return false;
}

}  // namespace

namespace {

// Why a building of kind `cid` may not stand with its first cell at `x`, `y`; nothing when it may.
std::optional<std::string> GroundFault(Player& player, int cid, int x, int y, bool turned) {
  const int island = Profile(player).instanceId;
  for (const Cell cell : FootprintOf(player, cid, x, y, turned)) {
    if (!IsOpenGround(player, island, cell.first, cell.second))
      return "a building set down on closed ground";
    if (IsUnderWater(player, island, cell)) return "a building set down on water";
  }
  return std::nullopt;
}

std::optional<std::string> FreeGroundFault(Player& player, int cid, int x, int y, bool turned,
                                           const std::string& sid) {
  if (auto fault = GroundFault(player, cid, x, y, turned)) return fault;
  const std::vector<Cell> cells = FootprintOf(player, cid, x, y, turned);
  for (const Building& other : Buildings(player)) {
    if (other->sid == sid || other->idle != 0) continue;
    if (std::ranges::any_of(cells, [&](Cell cell) { return Covers(player, other, cell); }))
      return "a building set down on " + other->sid;
  }
  return std::nullopt;
}

}  // namespace

void RequireGroundToBuildOn(Player& player, int cid, int x, int y, bool turned) {
  const auto fault = GroundFault(player, cid, x, y, turned);
  Require(!fault, kBadRequest, fault.value_or(""));
}

void RequireFreeGroundToBuildOn(Player& player, int cid, int x, int y, bool turned,
                                const std::string& sid) {
  const auto fault = FreeGroundFault(player, cid, x, y, turned, sid);
  Require(!fault, kBadRequest, fault.value_or(""));
}

bool IsFreeGroundToBuildOn(Player& player, int cid, int x, int y, bool turned) {
  return !FreeGroundFault(player, cid, x, y, turned, {});
}

bool IsBuiltOn(Player& player, int x, int y) {
  return std::ranges::any_of(Buildings(player), [&](const Building& building) {
    return Covers(player, building, {x, y});
  });
}

namespace {

const Feature kRegions("regions", [](Registry& registry) {
  registry.On(OpenFirstGround);
  registry.On(ShowRegions);
  registry.On(ReportRegions);
  registry.Route(RemoveRuins);
  registry.Route(UnlockBuilding);
  registry.Route(ForceUnlockRegion);
});

}  // namespace
}  // namespace sandbox
