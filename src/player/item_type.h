#pragma once

namespace thornvale {

// The `type` column of Item_items.
enum class ItemType {
  Consumable = 1,
  Material = 2,
  Chip = 3,
  Currency = 4,
  Building = 5,
  IncubatorItem = 9,
  CardChip = 11,
  ItemBox = 12,
  Food = 13,
  BuildingBox = 14,
  HeroPro = 15,
  Fish = 16,
  Score = 20,
  FishBait = 21,
  FishRod = 22,
  Treasure = 24,
};

// Its `Tag` column lists these.
enum class ItemTag { Default, Book, Market };

// Its `funcType` column: what using the item does. A feature may keep the number of a kind of its
// own in its folder, and add what the kind reads with BaseItemFuncParam::AddKind.
enum class ItemFuncType { UnKnow = 0, AddCurrencies = 1, HeroProp = 3, FishingProp = 4 };

}  // namespace thornvale
