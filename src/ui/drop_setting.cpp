/*
 * Turns the many ways of naming a gain into lists sorted by kind, which the getters hand to the
 * code that flies them. Constructors that start from asset entries send each through Append, which
 * picks a list by type and opens item boxes by recursion through AppendItemBox. The others fill
 * their lists directly. Entries keep the order they came in, and equal ids are not merged.
 */
#include "ui/drop_setting.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "protos/assets.h"
#include "tables/ItemBox.h"
#include "util/string_extension.h"

namespace thornvale {
namespace {

std::vector<AssetsEntry> ToEntries(const std::vector<Ref<protos::Assets>>& records) {
  std::vector<AssetsEntry> entries;
  for (const auto& record : records) {
    entries.push_back(
        {static_cast<AssetsType>(record->AssetsType), record->AssetsCid, record->AssetsNum});
  }
  return entries;
}

}  // namespace

DropSetting::DropSetting(AssetsType assetsType, int id, int count, bool straight)
    : DropSetting(std::vector{AssetsEntry{assetsType, id, count}}, straight) {
  // Set in the body because a delegating constructor can't initialise members itself. The list
  // form it calls leaves the jump at Right.
  jumpDirection = TipDirection::Up;
}

// Starts with an origin scale of 0 and an upward straight flight, where the constructors that fill
// the lists directly keep the header's 1 and Right.
DropSetting::DropSetting(const std::vector<AssetsEntry>& assets, bool straight)
    : straightLineFlyDirection(TipDirection::Up),
      ScreenOriginScale(0),
      isStraightLineFly(straight),
      _canUse(true) {
  // The path of boxes being opened, shared by the whole recursion and empty again after each entry
  // here.
  std::vector<int> openBoxes;
  // The result is ignored, so an entry of a kind that cannot fly is skipped and the rest still
  // load.
  for (const AssetsEntry& entry : assets) Append(entry, openBoxes);
}

DropSetting::DropSetting(const std::vector<Ref<protos::Assets>>& assetsList, bool straight)
    : DropSetting(ToEntries(assetsList), straight) {}

DropSetting::DropSetting(int id, int count, bool straight)
    : DropSetting(std::vector{IdCount(id, count)}, straight) {}

DropSetting::DropSetting(CurrencyType currencyType, int count, bool straight)
    : DropSetting(std::vector{CurrencyCount(currencyType, count)}, straight) {}

DropSetting::DropSetting(CurrencyCount dropCurrency, IdCount dropEntity, bool straight)
    : DropSetting(std::vector{dropCurrency}, straight) {
  _dropItems = {dropEntity};
}

DropSetting::DropSetting(const OrderedMap<CurrencyType, int>& dropCurrencies,
                         const OrderedMap<int, int>& dropEntities, bool straight)
    : isStraightLineFly(straight),
      _canUse(true),
      _dropCurrencies(dropCurrencies.begin(), dropCurrencies.end()),
      _dropItems(dropEntities.begin(), dropEntities.end()) {}

DropSetting::DropSetting(const OrderedMap<CurrencyType, int>& dropCurrencies, bool straight)
    : DropSetting(dropCurrencies, OrderedMap<int, int>(), straight) {}

DropSetting::DropSetting(const OrderedMap<int, int>& dropEntities, bool straight)
    : DropSetting(OrderedMap<CurrencyType, int>(), dropEntities, straight) {}

DropSetting::DropSetting(std::vector<CurrencyCount> dropCurrencies, bool straight)
    : isStraightLineFly(straight), _canUse(true), _dropCurrencies(std::move(dropCurrencies)) {}

DropSetting::DropSetting(std::vector<IdCount> dropEntities, bool straight)
    : isStraightLineFly(straight), _canUse(true), _dropItems(std::move(dropEntities)) {}

DropSetting::DropSetting(bool isNewCreate, Vec3i cellPos, IdCount items, bool straight)
    : isStraightLineFly(straight),
      _canUse(true),
      _dropToFullBuilding{{isNewCreate, cellPos, items}} {}

// False for a kind that cannot fly.
bool DropSetting::Append(const AssetsEntry& entry, std::vector<int>& openBoxes) {
  switch (entry.type) {
    case AssetsType::Currency:
      _dropCurrencies.emplace_back(static_cast<CurrencyType>(entry.id), entry.count);
      return true;
    case AssetsType::Item:
    case AssetsType::Score:
      _dropItems.emplace_back(entry.id, entry.count);
      return true;
    case AssetsType::Building:
      _dropBuilding.emplace_back(entry.id, entry.count);
      return true;
    case AssetsType::ItemBox:
      // True even if the box is unknown or already open, so a nested box of that sort does not
      // make its outer box throw.
      AppendItemBox(entry.id, openBoxes);
      return true;
    case AssetsType::Special:
      _dropSpecial.emplace_back(entry.id, entry.count);
      return true;
    case AssetsType::PetSanctuaryScore:
      _dropPetSanctuaryScores.emplace_back(entry.id, entry.count);
      return true;
    default:
      return false;
  }
}

void DropSetting::AppendItemBox(int itemBoxId, std::vector<int>& openBoxes) {
  const auto box = ItemBox_Data::Get(itemBoxId);
  if (!box) return;
  // Only a box on the current path counts as a cycle. If box 1 holds box 2 twice, both are opened,
  // as 2 is popped in between; if 2 holds 1, that inner 1 is logged and skipped.
  if (std::ranges::count(openBoxes, itemBoxId) > 0) {
    LogError(Format("Item box {0} contains itself", itemBoxId));
    return;
  }
  openBoxes.push_back(itemBoxId);
  for (const AssetsEntry& entry : CovertToMultAssets(box->content)) {
    // Stricter than at the top level: here a kind that cannot fly throws, and the exception leaves
    // the constructor.
    if (!Append(entry, openBoxes)) {
      throw std::out_of_range(Format("Item box {0} holds a kind that cannot drop", itemBoxId));
    }
  }
  openBoxes.pop_back();
}

}  // namespace thornvale
