/*
 * Answers questions about items by id or type and carries out their use and payment, handing the
 * outcome to the callback that comes with the call. Its one field is a cache of func params that
 * lasts until ShutDown.
 */
#pragma once

#include <map>

#include "core/system_service.h"
#include "player/item_service.h"

namespace thornvale {

class ItemServiceImpl : public SystemService, public IItemService {
 public:
  bool IsExistItem(int id) const override;
  bool ItemBelongToInventory(int id) const override;
  std::vector<Ref<Item_items>> GetItemsFromType(int itemType) const override;
  std::vector<Ref<Item_items>> GetItemsFromTypeByGoods(int itemType) const override;

  ItemType GetItemType(int id) const override;
  ItemFuncType GetItemFuncType(int id) const override;
  bool ItemCanUse(int id) const override;
  bool ItemCanPay(int id) const override;
  bool ContainsTag(int id, ItemTag tag) const override;

  void UseItem(int id, int itemCount, OnUseItemCallBack callBack) override;
  void UseItem(const ItemCounts& items, OnUseItemsCallBack callBack) override;
  void PayItem(CurrencyType currencyType, int id, int count, OnPayItemCallBack callBack) override;
  void PayItem(CurrencyType currencyType, const ItemCounts& items,
               OnPayItemsCallBack callBack) override;

  void ShutDown() override { _cacheUseItemFuncParam.clear(); }

 private:
  Ref<BaseItemFuncParam> GetAnyFuncParam(int id) override;

  // Each entry holds a Ref, so a param lives at least as long as its entry; ShutDown releases them
  // together.
  std::map<int, Ref<BaseItemFuncParam>> _cacheUseItemFuncParam;
};

}  // namespace thornvale
