/*
 * Describes one cost or reward as a kind, an id and a count, and looks up its name, icon and price
 * in the table for that kind. The Parse functions all end in Init, which stores the three numbers
 * unchecked. Lookups happen on each call, and an entry whose kind or id has no row gives empty
 * texts and a price of 0.
 */
#include "player/prop_info.h"

#include "core/data_manager.h"
#include "core/log.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "player/currency_ex.h"
#include "player/item_data.h"
#include "tables/Currency.h"
#include "tables/Item.h"

namespace thornvale {
namespace {

// Null for an entry of another kind.
Ref<Item_items> ItemRow(const PropInfo& prop) {
  return prop.GetAssetType() == AssetsType::Item ? Item_items::Get(prop.GetPropId()) : nullptr;
}

Ref<Currency_currency> CurrencyRow(const PropInfo& prop) {
  // The kind is checked before the lookup because items and currencies have separate tables, where
  // the same id could name different things.
  if (prop.GetAssetType() != AssetsType::Currency) return nullptr;
  return Currency_currency::Get(prop.GetPropId());
}

float UnitPrice(const PropInfo& prop) {
  if (const auto item = ItemRow(prop)) return static_cast<float>(item->diamond);
  const auto currency = CurrencyRow(prop);
  // DiamondPrice is how many units one diamond buys: 100 makes a unit worth 0.01. Values below 1
  // give 0, which also keeps the division away from zero.
  if (!currency || currency->DiamondPrice < 1) return 0;
  return 1 / static_cast<float>(currency->DiamondPrice);
}

}  // namespace

PropInfo PropInfo::ParseByItemId(int itemId, int count, AssetsType assetsType) {
  PropInfo prop;
  prop.Init(static_cast<int>(assetsType), itemId, count);
  return prop;
}

PropInfo PropInfo::ParseByItemData(const ItemData& itemData, AssetsType assetsType) {
  return ParseByItemId(itemData.cid, itemData.itemNum, assetsType);
}

std::vector<PropInfo> PropInfo::ParseByContent(const std::string& itemContent) {
  std::vector<PropInfo> props;
  for (const std::string& part : Split(itemContent, '|')) {
    const std::vector<std::string> fields = Split(part, '_');
    // "1_20_5|3_4" gives one entry, with kind 1, id 20 and count 5. The second part has two fields
    // and is skipped without a warning.
    if (fields.size() != 3) continue;
    // TryParseInt reports failure by an empty result, so one bad part costs only itself and the
    // rest of the text is still read.
    const std::optional<int> type = TryParseInt(fields[0]);
    const std::optional<int> id = TryParseInt(fields[1]);
    const std::optional<int> count = TryParseInt(fields[2]);
    if (!type) {
      Log::Warning("ParseByContent itemType error " + fields[0]);
    } else if (!id || !count) {
      Log::Warning("ParseByContent itemId error " + fields[1]);
    } else {
      props.emplace_back().Init(*type, *id, *count);
    }
  }
  return props;
}

void PropInfo::Init(int itemType, int propId, int propCount) {
  _propType = static_cast<AssetsType>(itemType);
  _propId = propId;
  _count = propCount;
}

int PropInfo::GetCountHave() const { return DataManager::GetPropCount(_propType, _propId); }

std::string PropInfo::GetName() const {
  if (const auto item = ItemRow(*this)) return item->name;
  const auto currency = CurrencyRow(*this);
  return currency ? currency->DisplayName : "";
}

std::string PropInfo::GetIcon() const {
  if (const auto item = ItemRow(*this)) return item->icon;
  const auto currency = CurrencyRow(*this);
  return currency ? currency->ImageUrl : "";
}

int PropInfo::GetDiamondPrice(int sellCount) const {
  // The full amount is multiplied out before the conversion to a whole price: 250 units at 0.01 go
  // in as 2.5, not as 250 separately rounded prices.
  return CurrencyEx::FormatDiamondPrice(UnitPrice(*this) * static_cast<float>(sellCount));
}

}  // namespace thornvale
