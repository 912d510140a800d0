/*
 * Answers questions from the item table and posts the requests that use or buy items. Input that
 * fails a local check is answered false without a request; otherwise the callback waits for the
 * reply, and a failed post ends in the same false answer. Buying one item runs through the batch
 * purchase, while using one item and using several are separate requests. What using an item does
 * is built on first demand and then kept by id.
 */
#include "player/item_service_impl.h"

#include <algorithm>
#include <stdexcept>

#include "core/game.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "player/item_data_module.h"
#include "player/utility.h"
#include "protos/item.h"
#include "services/sound/sound_service_extension.h"
#include "tables/Item.h"

namespace thornvale {
namespace {

constexpr char kPaymentSound[] = "1037";

// Null for an unknown item.
Ref<Item_items> RowOf(int id) {
  // An id below 1 is a caller's error and throws, whereas a positive id without a row gives null,
  // which the callers have to test.
  if (id < 1) throw std::invalid_argument("use item id is zero.");
  return Item_items::Get(id);
}

// The reply holds two parallel lists, and size says how many pairs to read: ids 11 and 12 with
// counts 2 and 5 become 11 with 2 and 12 with 5.
ItemCounts UsedCounts(const protos::UseItems_S& reply) {
  ItemCounts counts;
  for (int i = 0; i < reply.size; ++i) counts.Add(reply.itemIds.at(i), reply.itemCounts.at(i));
  return counts;
}

}  // namespace

Task<UsedItem> IItemService::UseItem(int id, int itemCount) {
  const CompletionSource<UsedItem> result;
  // A task carries one value, so the three arguments of the callback are packed into a struct.
  UseItem(id, itemCount, {kNoOwner, [result](bool successful, int usedId, int count) {
                            result.SetResult(UsedItem{successful, usedId, count});
                          }});
  return result.task();
}

Task<UsedItems> IItemService::UseItem(const ItemCounts& items) {
  const CompletionSource<UsedItems> result;
  UseItem(items, {kNoOwner, [result](bool successful, const ItemCounts& used) {
                    result.SetResult(UsedItems{successful, used});
                  }});
  return result.task();
}

// The range is tested first, so ids of 0 or less are answered false without a lookup.
bool ItemServiceImpl::IsExistItem(int id) const { return id >= 1 && Item_items::Get(id); }

bool ItemServiceImpl::ItemBelongToInventory(int id) const {
  // GetItemType throws for an unknown id; the existence test before it turns that case into false.
  return IsExistItem(id) &&
         std::ranges::count(Utility::GetInventoryItemTypes(), GetItemType(id)) > 0;
}

std::vector<Ref<Item_items>> ItemServiceImpl::GetItemsFromType(int itemType) const {
  std::vector<Ref<Item_items>> rows;
  for (const auto& row : Item_items::All()) {
    if (row->type == itemType) rows.push_back(row);
  }
  return rows;
}

std::vector<Ref<Item_items>> ItemServiceImpl::GetItemsFromTypeByGoods(int itemType) const {
  const std::string market = std::to_string(static_cast<int>(ItemTag::Market));
  std::vector<Ref<Item_items>> rows = GetItemsFromType(itemType);
  std::erase_if(rows, [&](const auto& row) { return !Contains(row->Tag, market); });
  return rows;
}

ItemType ItemServiceImpl::GetItemType(int id) const {
  if (id < 1) throw std::invalid_argument("id is zero.");
  const auto row = Item_items::Get(id);
  if (!row) throw std::out_of_range(Format("id is not exist. id:'{0}'", id));
  return static_cast<ItemType>(row->type);
}

ItemFuncType ItemServiceImpl::GetItemFuncType(int id) const {
  // ItemCanUse is false for a missing row, so the row is read only when there is one.
  return ItemCanUse(id) ? static_cast<ItemFuncType>(RowOf(id)->funcType) : ItemFuncType::UnKnow;
}

bool ItemServiceImpl::ItemCanUse(int id) const {
  const auto row = RowOf(id);
  return row && row->funcType > 0;
}

bool ItemServiceImpl::ItemCanPay(int id) const {
  const auto row = RowOf(id);
  // Currencies count as payable even without a diamond price of their own.
  return row && (row->diamond >= 1 || row->type == static_cast<int>(ItemType::Currency));
}

bool ItemServiceImpl::ContainsTag(int id, ItemTag tag) const {
  const auto row = RowOf(id);
  if (!row) return false;
  // Parts are compared as whole numbers, so tag 1 is not found in "12|30".
  const auto number = [](const std::string& part) { return ParseInt(part); };
  return std::ranges::count(Split(row->Tag, '|'), static_cast<int>(tag), number) > 0;
}

Ref<BaseItemFuncParam> ItemServiceImpl::GetAnyFuncParam(int id) {
  if (!ItemCanUse(id)) return nullptr;
  // A reference into the cache, so the assignment below also stores the object. Later calls for
  // the same id get that same object, and whatever a caller sets on it is seen by the next.
  Ref<BaseItemFuncParam>& param = _cacheUseItemFuncParam[id];
  if (!param) param = BaseItemFuncParam::CreateParam(id, GetItemFuncType(id), RowOf(id)->funcNum);
  return param;
}

void ItemServiceImpl::UseItem(int id, int itemCount, OnUseItemCallBack callBack) {
  // Shared by the local refusal and the failed post, and reports the id and count that were asked
  // for. A reply reports the server's own values instead.
  const auto fail = [=] { callBack(false, id, itemCount); };
  if (!ItemCanUse(id) || !Game::DataItem()->IsEnough(id, itemCount)) return fail();
  protos::UseItem_C request;
  request.itemId = id;
  request.itemCount = itemCount;
  const auto onReply = [callBack](const Ref<protos::UseItem_S>& reply) {
    callBack(reply->successful, reply->itemId, reply->itemCount);
  };
  NetManager::Post(request, {kNoOwner, onReply}, {kNoOwner, fail});
}

void ItemServiceImpl::UseItem(const ItemCounts& items, OnUseItemsCallBack callBack) {
  const auto fail = [callBack] { callBack(false, {}); };
  if (items.empty()) return fail();
  // One item that does not pass refuses the whole batch, and nothing is posted.
  for (const auto& [id, count] : items) {
    if (!ItemCanUse(id) || !Game::DataItem()->IsEnough(id, 1)) return fail();
  }
  protos::UseItems_C request;
  request.size = static_cast<int>(items.size());
  // Ids and counts travel as separate lists and belong together by position, so both have to come
  // from the same map in the same order.
  request.itemIds = items.Keys();
  request.itemCounts = items.Values();
  const auto onReply = [callBack](const Ref<protos::UseItems_S>& reply) {
    callBack(reply->successful, UsedCounts(*reply));
  };
  NetManager::Post(request, {kNoOwner, onReply}, {kNoOwner, fail});
}

void ItemServiceImpl::PayItem(CurrencyType currencyType, int id, int count,
                              OnPayItemCallBack callBack) {
  // Refuses an unknown item here, since the batch version does not look items up. A count of 0 or
  // less is refused there.
  if (!IsExistItem(id)) return callBack(false, id, count);
  PayItem(currencyType, ItemCounts{{id, count}},
          {kNoOwner, [=](bool successful, const ItemCounts&) { callBack(successful, id, count); }});
}

void ItemServiceImpl::PayItem(CurrencyType currencyType, const ItemCounts& items,
                              OnPayItemsCallBack callBack) {
  const auto fail = [=] { callBack(false, items); };
  if (currencyType == CurrencyType::UnKnow || items.empty()) return fail();
  // The minimum of an empty range is undefined, so the emptiness test has to come first. Counts of
  // 2 and 0 refuse the purchase as a whole.
  if (std::ranges::min(items.Values()) <= 0) return fail();
  protos::PayItem_C request;
  request.currencyType = static_cast<int>(currencyType);
  request.item = ToItemList(items);
  const auto onReply = [=](const Ref<protos::PayItem_S>& reply) {
    PlayUISound(kPaymentSound);
    // Passes back the items that were asked for; of the reply, only its success is used.
    callBack(reply->successful, items);
  };
  NetManager::Post(request, {kNoOwner, onReply}, {kNoOwner, fail});
}

}  // namespace thornvale
