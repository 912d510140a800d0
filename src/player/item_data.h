#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// Counts by item id.
using ItemCounts = OrderedMap<int, int>;
using ItemList = std::vector<Ref<protos::Item>>;

Ref<protos::Item> MakeItem(int itemId, int num);
ItemList ToItemList(const ItemCounts& counts);

// An entry of the inventory, or just so many of an item to be shown.
class ItemData : public RefCounted {
 public:
  ItemData(int itemId, int num, int skipItemId = 0);
  ItemData(const Ref<Item_items>& row, int num);
  explicit ItemData(const protos::Item& item);

  void UpdateData(const ItemData& other) { itemNum = other.itemNum; }

  int id = 0;
  Ref<Item_items> localItemData;  // Null for an item without a row.
  int itemNum = 0;
  int cid = 0;  // The same as id.
  int sid = 0;
  int skipId = 0;  // When not 0, the item whose sources are shown for this one.
};

}  // namespace thornvale
