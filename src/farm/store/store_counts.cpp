/*
 * Counts what the player owns of a store item and turns the count into a price. A row keeps its
 * prices as one text of entries parted by |, each a currency and an amount joined by _.
 */
#include "farm/store/store_counts.h"

#include <algorithm>

#include "buildings/building_data_module.h"
#include "buildings/building_lock_cfg.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "tables/BuildingLock.h"
#include "tables/FarmStore.h"

namespace thornvale {

int OwnedOfStoreItem(int cid, bool simulation, bool followSecondRepair) {
  const auto buildings = BuildingDataModule();
  int owned = buildings->GetBuildingCount(cid, simulation);
  const auto lock = BuildingLockCfg::Instance().GetById(cid);
  if (!lock || lock->repairBuild < 1) return owned;
  // Buildings linked through repairBuild are counted without those still to be found, whatever
  // `simulation` says for cid itself.
  owned += buildings->GetBuildingCount(lock->repairBuild, false);
  if (!followSecondRepair) return owned;
  const auto second = BuildingLockCfg::Instance().GetById(lock->repairBuild);
  if (second && second->repairBuild > 0)
    owned += buildings->GetBuildingCount(second->repairBuild, false);
  return owned;
}

bool HasSimulationBuilding(int cid) {
  const auto buildings = BuildingDataModule();
  return std::ranges::any_of(buildings->GetSidsByCid(cid, true), [&](const std::string& sid) {
    return buildings->IsSimulationBuilding(sid);
  });
}

int StorePriceIndex(const FarmStore_Level& row, int owned) {
  const auto entries = static_cast<int>(Split(row.price, '|').size());
  // With three entries, 1 owned gives index 1 and 7 owned give 2. An empty list gives 0, but
  // StorePrice returns before using it.
  return std::clamp(owned, 0, std::max(entries - 1, 0));
}

std::optional<AssetsEntry> StorePrice(const FarmStore_Level& row, int owned) {
  const auto entries = Split(row.price, '|');
  if (entries.empty()) return std::nullopt;
  const auto parts = Split(entries.at(StorePriceIndex(row, owned)), '_');
  // An entry that lacks a part or a number yields no price instead of a price of 0.
  if (parts.size() < 2) return std::nullopt;
  const auto currency = TryParseInt(parts[0]);
  const auto amount = TryParseInt(parts[1]);
  if (!currency || !amount) return std::nullopt;
  return AssetsEntry{AssetsType::Currency, *currency, *amount};
}

int PlayerLevel() { return Injected<IUserDataModule>()->GetSelfUser()->Level; }

}  // namespace thornvale
