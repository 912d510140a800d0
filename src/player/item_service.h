#pragma once

#include <vector>

#include "player/item_data.h"
#include "player/item_func_param.h"

namespace thornvale {

using OnUseItemCallBack = Callback<void(bool successful, int id, int count)>;
using OnUseItemsCallBack = Callback<void(bool successful, const ItemCounts& items)>;
using OnPayItemCallBack = OnUseItemCallBack;
using OnPayItemsCallBack = OnUseItemsCallBack;

struct UsedItem {
  bool successful = false;
  int id = 0;
  int count = 0;
};

struct UsedItems {
  bool successful = false;
  ItemCounts items;
};

// What the item table says of an item, and the requests that use and buy items. A request that
// fails is answered false.
class IItemService {
 public:
  virtual ~IItemService() = default;

  virtual bool IsExistItem(int id) const = 0;
  virtual bool ItemBelongToInventory(int id) const = 0;
  virtual std::vector<Ref<Item_items>> GetItemsFromType(int itemType) const = 0;
  // Those of the type that are tagged for the market.
  virtual std::vector<Ref<Item_items>> GetItemsFromTypeByGoods(int itemType) const = 0;

  // These throw for an id below 1, and GetItemType also for an unknown one.
  virtual ItemType GetItemType(int id) const = 0;
  virtual ItemFuncType GetItemFuncType(int id) const = 0;
  virtual bool ItemCanUse(int id) const = 0;
  virtual bool ItemCanPay(int id) const = 0;
  virtual bool ContainsTag(int id, ItemTag tag) const = 0;
  // Null unless using the item does a T.
  template <class T>
  Ref<T> GetFuncParam(int id) {
    return RefCast<T>(GetAnyFuncParam(id));
  }

  virtual void UseItem(int id, int itemCount, OnUseItemCallBack callBack) = 0;
  virtual void UseItem(const ItemCounts& items, OnUseItemsCallBack callBack) = 0;
  Task<UsedItem> UseItem(int id, int itemCount);
  Task<UsedItems> UseItem(const ItemCounts& items);

  // Buys the items with that currency.
  virtual void PayItem(CurrencyType currencyType, int id, int count,
                       OnPayItemCallBack callBack) = 0;
  virtual void PayItem(CurrencyType currencyType, const ItemCounts& items,
                       OnPayItemsCallBack callBack) = 0;

 private:
  virtual Ref<BaseItemFuncParam> GetAnyFuncParam(int id) = 0;
};

}  // namespace thornvale
