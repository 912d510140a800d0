/*
 * Builds item messages from ids and counts, and inventory entries joined to their table row.
 */
#include "player/item_data.h"

#include "protos/assets.h"
#include "tables/Item.h"

namespace thornvale {

Ref<protos::Item> MakeItem(int itemId, int num) {
  const auto item = MakeRef<protos::Item>();
  item->sid = item->cid = itemId;
  item->num = num;
  return item;
}

ItemList ToItemList(const ItemCounts& counts) {
  ItemList list;
  for (const auto& [id, num] : counts) list.push_back(MakeItem(id, num));
  return list;
}

ItemData::ItemData(int itemId, int num, int skipItemId)
    : id(itemId),
      localItemData(Item_items::Get(itemId)),
      itemNum(num),
      cid(itemId),
      skipId(skipItemId) {}

// Takes the id from the row, so the row must not be null here.
ItemData::ItemData(const Ref<Item_items>& row, int num)
    : id(row->id), localItemData(row), itemNum(num), cid(row->id) {}

// A delegating constructor cannot initialise members itself, so sid is assigned in the body.
ItemData::ItemData(const protos::Item& item) : ItemData(item.cid, item.num) { sid = item.sid; }

}  // namespace thornvale
