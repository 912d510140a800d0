// The goods of the fishing setting view: baits, rods and the fish held, and which of them the
// player has chosen or already looked at.
#include <algorithm>

#include "core/game.h"
#include "modes/fishing/fishing_data_module_imp.h"
#include "player/item_data_module.h"
#include "tables/Fishing.h"
#include "tables/Item.h"

namespace thornvale {
namespace {

bool Contains(const std::vector<int>& ids, int id) { return std::ranges::count(ids, id) > 0; }

// The cell of an item as it is listed, which for the no-bait entry is item 0.
FishingSettingItemData Cell(FishingSettingToggleType type, int rowId, int listedId, bool isNew) {
  // The cell takes its icon, rarity and count from rowId but carries listedId as its item, so the
  // two may differ. If the item table has no such row, the picture fields keep their defaults and
  // the count is still filled in.
  FishingSettingItemData cell{.dataType = type, .itemid = listedId, .isNew = isNew};
  if (const auto item = Item_items::Get(rowId)) {
    cell.iconPath = item->icon;
    cell.rarity = item->quality;
    if (const auto rare = Fishing_FishingRare::Get(item->quality)) cell.iconBG = rare->IconBG;
  }
  cell.count = Game::DataItem()->getItemNumById(rowId);
  return cell;
}

}  // namespace

const std::vector<Ref<Fishing_Bait>>& FishingDataModuleImp::BaitModels() {
  // An empty cache is not taken as final: while the table gives nothing to list, each call reads
  // it again.
  if (!_baitModels.empty()) return _baitModels;
  auto rows = Fishing_Bait::All();
  std::ranges::sort(rows, {}, [](const auto& row) { return row->Sort; });
  // The row with the lowest Sort is left out. Rows sorted 1, 2, 3 give a list of 2 and 3.
  if (!rows.empty()) _baitModels.assign(rows.begin() + 1, rows.end());
  return _baitModels;
}

// Turns both spellings of no bait, 0 and kNoneBaitId, into kDefaultBaitId, so SwitchUsingBait does
// not store either of them as the choice.
int FishingDataModuleImp::CheckBaitId(int baitId) const {
  return baitId == 0 || baitId == kNoneBaitId ? kDefaultBaitId : baitId;
}

bool FishingDataModuleImp::SwitchUsingBait(int baitId) {
  _saveinfo.useBaitID = CheckBaitId(baitId);
  Save();
  return true;
}

// Each tab has its own rule: rods are listed whether held or not, in rising Sort; the creel holds
// just the fish whose count is above 0, in falling Sort; baits follow BaitModels. Another type
// gives an empty list.
std::vector<FishingSettingItemData> FishingDataModuleImp::GetFishingItemData(
    FishingSettingToggleType type) {
  using enum FishingSettingToggleType;
  std::vector<FishingSettingItemData> cells;
  if (type == Rod) {
    auto rods = Fishing_FishingRod::All();
    std::ranges::sort(rods, {}, [](const auto& row) { return row->Sort; });
    for (const auto& rod : rods)
      cells.push_back(Cell(Rod, rod->Id, rod->Id, IsNewFishItem(rod->Id)));
  } else if (type == Creel) {
    auto fish = Fishing_Fish::All();
    std::ranges::sort(fish, std::greater{}, [](const auto& row) { return row->Sort; });
    for (const auto& row : fish) {
      if (Game::DataItem()->getItemNumById(row->ID) > 0)
        cells.push_back(Cell(Creel, row->ID, row->ID, false));
    }
  } else if (type == Bait) {
    for (const auto& bait : BaitModels()) {
      // The no-bait row is looked up by its own id but listed as 0, which CheckBaitId understands
      // when the player picks the cell.
      cells.push_back(Cell(Bait, bait->Id, bait->Id == kNoneBaitId ? 0 : bait->Id, false));
    }
  }
  return cells;
}

bool FishingDataModuleImp::IsNewFishItem(int itemId) const {
  // New means not yet recorded by SaveUnlockInfo; it says nothing about whether the player holds
  // the item.
  return !Contains(_saveinfo.unlockFishs, itemId);
}

void FishingDataModuleImp::SaveUnlockInfo(int itemId) {
  // An id already recorded returns early, which keeps the list free of duplicates and spares a
  // save.
  if (Contains(_saveinfo.unlockFishs, itemId)) return;
  _saveinfo.unlockFishs.push_back(itemId);
  Save();
}

void FishingDataModuleImp::SaveUnlickPoint(int spotId) {
  if (Contains(_saveinfo.unlockPoints, spotId)) return;
  _saveinfo.unlockPoints.push_back(spotId);
  Save();
}

}  // namespace thornvale
