/*
 * Answers questions about a building's level from the upgrade table: which row belongs to it,
 * which prefab it shows and whether the player may upgrade. The row lookups scan the table from
 * the start and yield null when nothing matches; the prefab lookups then fall back on the ground
 * table. The upgrade verdict goes from the top level to the player's level to the stuff list, and
 * the first obstacle decides.
 */
#include "buildings/building_update_utils.h"

#include "core/data_manager.h"
#include "core/game.h"
#include "player/currency_data_module.h"
#include "player/expend_discount_data.h"
#include "player/item_data_module.h"
#include "player/user_data_module.h"
#include "tables/BuildUpdate.h"
#include "tables/Ground.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

constexpr char kTopLevelHint[] = "62";
constexpr char kLevelHint[] = "7";
constexpr char kReadyHint[] = "2";

Ref<BuildUpdate_data> FirstRow(auto&& matches) {
  for (const auto& row : BuildUpdate_data::All()) {
    if (matches(*row)) return row;
  }
  return nullptr;
}

bool Holds(const AssetsEntry& need) {
  if (need.type == AssetsType::Item) return Game::DataItem()->getItemNumById(need.id) >= need.count;
  // Entries that are neither items nor currency count as held.
  if (need.type != AssetsType::Currency) return true;
  // Diamonds are judged by the discount data instead of the plain balance.
  if (need.Is(CurrencyType::Di))
    return Game::Data().ExpendDiscount->isEnoughNeedDiamond(need.count);
  return Game::DataCurrency()->GetCurrencyNum(need.id) >= need.count;
}

}  // namespace

Ref<BuildUpdate_data> BuildingUpdateUtils::GetDataFromCidAndLevel(int cid, int level) {
  return FirstRow(
      [&](const BuildUpdate_data& row) { return row.bulidId == cid && row.level == level; });
}

Ref<BuildUpdate_data> BuildingUpdateUtils::GetDataFromID(int id) {
  return FirstRow([&](const BuildUpdate_data& row) { return row.ID == id; });
}

int BuildingUpdateUtils::FallbackPrefab(int cid) {
  const auto tile = Ground_tile::Get(cid);
  return tile && tile->same != 0 ? tile->same : cid;
}

int BuildingUpdateUtils::GetPrefabFromCidAndLevel(int cid, int level) {
  const auto row = GetDataFromCidAndLevel(cid, level);
  return row ? row->PrefabID : FallbackPrefab(cid);
}

int BuildingUpdateUtils::GetBuildPrefabByFlag(int cid, int level) {
  const auto row = FirstRow([&](const BuildUpdate_data& one) {
    if (one.bulidId != cid) return false;
    // For level 3, a kind whose rows have flag 0 matches at its level 1 row, any other at its
    // level 3 row.
    return one.flag == 0 ? one.level == 1 : one.level == level;
  });
  return row ? row->PrefabID : FallbackPrefab(cid);
}

BuildingUpdateUtils::Verdict BuildingUpdateUtils::GetBuildingUpdateState(
    const Ref<BuildUpdate_data>& row) {
  if (row->NextId < 1) return {BuildingUpdateState::Max, Game::Localize(kTopLevelHint)};
  const int needed = GetDataFromID(row->ID)->NeedPeoLev;
  if (Injected<IUserDataModule>()->GetSelfUser()->Level < needed) {
    return {BuildingUpdateState::LevelLimit, Game::Localize(kLevelHint, needed)};
  }
  // Both outcomes carry the same hint, so a caller must look at the state to tell them apart.
  return {JudgeStuffList(row->StuffList) ? BuildingUpdateState::Updata
                                         : BuildingUpdateState::StuffLimit,
          Game::Localize(kReadyHint)};
}

BuildingUpdateUtils::Verdict BuildingUpdateUtils::GetBuildingUpdateState(int id) {
  const auto row = GetDataFromID(id);
  if (!row) return {BuildingUpdateState::Max, Game::Localize(kTopLevelHint)};
  return GetBuildingUpdateState(row);
}

bool BuildingUpdateUtils::JudgeStuffList(std::string_view stuffList) {
  // A list without entries passes.
  return std::ranges::all_of(CoverToMultassetsT(stuffList), Holds);
}

}  // namespace thornvale
