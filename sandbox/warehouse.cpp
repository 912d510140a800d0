// The warehouse: selling goods from it, its room, and the holders on the map that keep the goods
// that a clearing gave while it had no room for them.
#include "sandbox/warehouse.h"

#include <algorithm>
#include <limits>

#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "protos/item.h"
#include "sandbox/month_cards.h"
#include "sandbox/regions.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/BuildingWareHouseFull.h"
#include "tables/Item.h"
#include "tables/Unlock.h"
#include "tables/WareHouse.h"

namespace sandbox {
namespace {

using thornvale::BuildingWareHouseFull_Data;
using thornvale::Item_items;
using Kept = Ref<protos::WareHouseFullDropContainAssets>;

constexpr int kSellingUnlock = 112;
constexpr int kNotForSale = 1;
constexpr int kFreeWarehouse = 801101;
constexpr int kWarehouseCard = 3;
// A holder row of this item keeps any goods.
constexpr int kAnyGoods = 0;
constexpr int kShownRecord = 1;
constexpr char kHolderReach[] = "WareHouseFullRange";

struct Holders {
  static constexpr char kName[] = "warehouse_holders";
  // What each holder on the map keeps, by its building's sid.
  std::map<std::string, Assets> keptBySid;

  void Fields(auto& visit) { visit("keptBySid", keptBySid); }
};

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

// The kinds of goods that the warehouse's tabs show, which are those that take its room.
bool IsStoredKind(Player& player, int itemType) {
  for (const auto& tab : player.Rows<thornvale::WareHouse_toggle>()) {
    for (const std::string& kind : engine::Split(tab->GoodsType, ',')) {
      if (engine::TryParseInt(kind) == itemType) return true;
    }
  }
  return false;
}

bool TakesRoom(Player& player, const Asset& asset) {
  if (asset.kind != kItemAsset) return false;
  const auto row = player.FindRow<Item_items>(asset.cid);
  return row && row->isWareHouseCount != 0 && IsStoredKind(player, row->type);
}

int RoomOf(Player& player, int cid, int level) {
  for (const auto& row : player.Rows<thornvale::WareHouse_ware>()) {
    if (row->BuildingID == cid && row->Level == level)
      return engine::TryParseInt(row->capacity).value_or(0);
  }
  return 0;
}

// The home island's warehouses together, or the first warehouse's room before one stands there.
int Capacity(Player& player) {
  int room = 0;
  bool aWarehouse = false;
  for (const Building& building : IslandBuildings(player, kHomeIsland)) {
    const int more = RoomOf(player, building->cid, building->level);
    aWarehouse = aWarehouse || more > 0;
    room += more;
  }
  return (aWarehouse ? room : RoomOf(player, kFreeWarehouse, 1)) + Profile(player).whExt;
}

// The warehouse card lifts the limit while it runs.
int FreeRoom(Player& player) {
  if (CardRuns(player, kWarehouseCard)) return std::numeric_limits<int>::max();
  int used = 0;
  for (const auto& [cid, count] : AllStock(player)) {
    if (TakesRoom(player, Items(cid, count))) used += count;
  }
  return std::max(Capacity(player) - used, 0);
}

int CountOf(const Assets& assets) {
  int count = 0;
  for (const Asset& asset : assets) count += asset.num;
  return count;
}

// The holder that keeps this item: the row of the item itself, else the row for any goods.
Ref<BuildingWareHouseFull_Data> HolderRow(Player& player, int itemCid) {
  Ref<BuildingWareHouseFull_Data> any;
  for (const auto& row : player.Rows<BuildingWareHouseFull_Data>()) {
    if (row->ItemId == itemCid) return row;
    if (row->ItemId == kAnyGoods && !any) any = row;
  }
  return any;
}

int Distance(const Spot& spot, int x, int y) {
  return std::max(std::abs(x - spot.x), std::abs(y - spot.y));
}

// How far from the spot a holder that is there already still takes more.
int HolderReach(Player& player) {
  const auto reach = CommonSetting(player, kHolderReach);
  return std::max(reach ? engine::TryParseInt(*reach).value_or(1) : 1, 1);
}

Ref<protos::WareHouseFullBuilding> Record(const Building& holder, const Assets& kept) {
  const auto record = MakeRef<protos::WareHouseFullBuilding>();
  record->buildingCid = holder->cid;
  record->buildingSid = holder->sid;
  record->x = holder->x;
  record->y = holder->y;
  record->assets = ToMessages(kept);
  record->status = kShownRecord;
  return record;
}

// The nearest holder of the island on show of the row that keeps the item, with room left.
Building HolderWithRoom(Player& player, const BuildingWareHouseFull_Data& row, const Spot& spot) {
  const int island = Profile(player).instanceId;
  Building nearest;
  for (const auto& [sid, kept] : player.Part<Holders>().keptBySid) {
    const Building holder = FindBuilding(player, sid);
    if (!holder || holder->instanceId != island || holder->cid != row.id ||
        CountOf(kept) >= row.MaxValue)
      continue;
    if (!nearest || Distance(spot, holder->x, holder->y) < Distance(spot, nearest->x, nearest->y))
      nearest = holder;
  }
  return nearest;
}

bool IsFreeGrass(Player& player, int x, int y) {
  const int island = Profile(player).instanceId;
  const auto grass = GrassCells(player, island);
  const bool isGrass = std::ranges::any_of(
      grass, [&](const thornvale::Map_Tile* cell) { return cell->x == x && cell->y == y; });
  return isGrass && IsOpenGround(player, island, x, y) && !IsBuiltOn(player, x, y);
}

// A cell that the client saw free, else the free grass nearest the spot.
std::optional<std::pair<int, int>> FreeCellNear(Player& player, const Spot& spot) {
  for (const auto& cell : spot.emptyCells) {
    if (cell && IsFreeGrass(player, int(cell->x), int(cell->y)))
      return std::pair{int(cell->x), int(cell->y)};
  }
  const int island = Profile(player).instanceId;
  std::optional<std::pair<int, int>> nearest;
  int best = std::numeric_limits<int>::max();
  for (const thornvale::Map_Tile* cell : GrassCells(player, island)) {
    const int distance = Distance(spot, cell->x, cell->y);
    if (distance < best && IsOpenGround(player, island, cell->x, cell->y) &&
        !IsBuiltOn(player, cell->x, cell->y)) {
      best = distance;
      nearest = {cell->x, cell->y};
    }
  }
  return nearest;
}

void AddKept(Assets& kept, int itemCid, int count) {
  const auto same = std::ranges::find(kept, itemCid, &Asset::cid);
  if (same == kept.end()) return kept.push_back(Items(itemCid, count));
  same->num += count;
}

Kept DropInto(const Building& holder, int itemCid, int count, bool isNewCreate) {
  const auto drop = MakeRef<protos::WareHouseFullDropContainAssets>();
  drop->isNewCreate = isNewCreate;
  drop->cellPos = MakeRef<protos::PVection3>();
  drop->cellPos->x = float(holder->x);
  drop->cellPos->y = float(holder->y);
  drop->asset = ToMessages({Items(itemCid, count)}).front();
  return drop;
}

// The holder that takes more of the item. One within reach takes it before a new one is put down
// on the nearest free cell, and so does one no farther than that cell; none without either.
Building HolderFor(Player& player, const BuildingWareHouseFull_Data& row, const Spot& spot,
                   bool& isNewCreate) {
  const Building holder = HolderWithRoom(player, row, spot);
  const int away = holder ? Distance(spot, holder->x, holder->y) : 0;
  const auto cell =
      holder && away <= HolderReach(player) ? std::nullopt : FreeCellNear(player, spot);
  isNewCreate = cell && (!holder || Distance(spot, cell->first, cell->second) < away);
  return isNewCreate ? AddBuilding(player, row.id, cell->first, cell->second) : holder;
}

// Puts as much of the item as holders take into them; returns how much is left over.
int Keep(Player& player, int itemCid, int count, const Spot& spot, std::vector<Kept>& drops) {
  const auto row = HolderRow(player, itemCid);
  if (!row || row->MaxValue <= 0) return count;
  while (count > 0) {
    bool isNewCreate = false;
    const Building holder = HolderFor(player, *row, spot, isNewCreate);
    if (!holder) return count;
    Assets& kept = player.Part<Holders>().keptBySid[holder->sid];
    const int taken = std::min(count, row->MaxValue - CountOf(kept));
    AddKept(kept, itemCid, taken);
    drops.push_back(DropInto(holder, itemCid, taken, isNewCreate));
    player.updates->wareHouseFullBuilding.push_back(Record(holder, kept));
    count -= taken;
  }
  return 0;
}

void ShowHolders(Player& player, IslandData& island) {
  for (const auto& [sid, kept] : player.Part<Holders>().keptBySid) {
    const Building holder = FindBuilding(player, sid);
    if (holder && holder->instanceId == island.instanceId)
      player.updates->wareHouseFullBuilding.push_back(Record(holder, kept));
  }
}

const Feature kWarehouse("warehouse", [](Registry& registry) {
  registry.Route(Sell);
  registry.On(ShowHolders);
  // A holder that goes by any other way takes what it kept with it.
  registry.On(ForgetRemoved<&Holders::keptBySid>);
});

}  // namespace

Gains GrantWithinRoom(Player& player, const Assets& reward, const Spot& spot) {
  Gains gains;
  int room = FreeRoom(player);
  for (Asset asset : reward) {
    if (TakesRoom(player, asset) && asset.num > room) {
      const int over = Keep(player, asset.cid, asset.num - room, spot, gains.kept);
      asset.num = room + over;
    }
    if (TakesRoom(player, asset)) room = std::max(room - asset.num, 0);
    if (asset.num <= 0) continue;
    Grant(player, asset);
    gains.granted.push_back(asset);
  }
  return gains;
}

Assets EmptyHolder(Player& player, const std::string& sid) {
  auto& keptBySid = player.Part<Holders>().keptBySid;
  const auto holder = keptBySid.find(sid);
  if (holder == keptBySid.end()) return {};
  const Assets kept = holder->second;
  Require(CountOf(kept) <= FreeRoom(player), kWarehouseFull,
          "the warehouse has no room for what the holder keeps");
  keptBySid.erase(holder);
  return kept;
}

}  // namespace sandbox
