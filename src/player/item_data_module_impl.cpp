/*
 * Holds the player's item counts, posts requests to change them and applies the changes that come
 * back. AddItems and RemoveItems leave the counts alone; these move in ApplyChanges, which serves
 * both server changes and the local guide path. The UpdateData that also takes a response compares
 * the totals in it with the held counts and corrects them through ApplyTotal. Both routes recount
 * the warehouse after they alter the items, and listeners hear of the result through ITEM_CHANGED.
 */
#include "player/item_data_module_impl.h"

#include <algorithm>
#include <stdexcept>

#include "core/log.h"
#include "net/net_manager.h"
#include "net/record_times.h"
#include "player/item_const.h"
#include "player/item_util.h"
#include "player/user_data_module.h"
#include "player/utility.h"
#include "protos/envelope.h"
#include "protos/item.h"
#include "services/guide/guide_progress.h"
#include "services/red/red_dots.h"
#include "services/unlock/unlock_query.h"
#include "tables/BuildingLock.h"
#include "tables/Item.h"
#include "ui/drop_flights.h"

namespace thornvale {
namespace {

constexpr int kRedDotsUnlockId = 109;

// An empty list is answered without a request. A post that fails gives the same false as a refusal
// by the server, so the caller cannot tell the two apart.
void PostChange(bool isAdd, const ItemList& items, const IItemDataModule::Answer& callBack) {
  if (items.empty()) return callBack(true);
  protos::AddOrRmItem_C request;
  request.uid = Injected<IUserDataModule>()->UiD;
  request.isAdd = isAdd;
  request.item = items;
  NetManager::Post(
      request,
      {kNoOwner,
       [callBack](const Ref<protos::AddOrRmItem_S>& reply) { callBack(reply->successful); }},
      {kNoOwner, [callBack] { callBack(false); }});
}

// Sums by item, so that changes of 3 and -1 to the same item reach listeners as a single 2.
void AnnounceChanges(const ItemList& changes) {
  ItemCounts sums;
  for (const auto& change : changes) sums[change->cid] += change->num;
  EventSystem::Instance().Dispatch(LocalMessageType::ITEM_CHANGED, sums);
}

void DropSeeds(const ItemList& changes) {
  ItemCounts seeds;
  for (const auto& change : changes) {
    if (ItemConst::IsDropSeedId(change->cid)) seeds[change->cid] = change->num;
  }
  if (seeds.empty()) return;
  Injected<IDropFlights>()->DropSeeds(seeds);
}

}  // namespace

void IItemDataModule::AddItem(int itemId, int num, Answer callBack) {
  AddItem(MakeItem(itemId, num), std::move(callBack));
}

// A null item becomes an empty list and is therefore answered true, while RemoveItem throws for
// null.
void IItemDataModule::AddItem(const Ref<protos::Item>& item, Answer callBack) {
  AddItems(item ? ItemList{item} : ItemList(), std::move(callBack));
}

void IItemDataModule::AddItem(const ItemCounts& counts, Answer callBack) {
  AddItems(ToItemList(counts), std::move(callBack));
}

void IItemDataModule::RemoveItems(const ItemCounts& counts, Answer callBack) {
  RemoveItems(ToItemList(counts), std::move(callBack));
}

void IItemDataModule::RemoveItem(int itemId, int num, Answer callBack) {
  RemoveItem(MakeItem(itemId, num), std::move(callBack));
}

void IItemDataModule::RemoveItem(const Ref<protos::Item>& item, Answer callBack) {
  if (!item) throw std::invalid_argument("item is null");
  RemoveItems(ItemList{item}, std::move(callBack));
}

Task<bool> IItemDataModule::AddItems(const ItemList& items) {
  // The callback version does the work; its answer completes the task, so a refusal arrives as a
  // false result.
  const CompletionSource<bool> answer;
  AddItems(items, answer.Setter());
  return answer.task();
}

Task<bool> IItemDataModule::RemoveItems(const ItemList& items) {
  const CompletionSource<bool> answer;
  RemoveItems(items, answer.Setter());
  return answer.task();
}

Task<bool> IItemDataModule::RemoveItem(int itemId, int num) {
  return RemoveItems(ItemList{MakeItem(itemId, num)});
}

int ItemDataModuleImpl::getItemNumById(int cid) const {
  const Ref<ItemData> held = _allItems.GetOr(cid);
  return held ? held->itemNum : 0;
}

void ItemDataModuleImpl::setItemNumById(int cid, int num) {
  if (!_allItems.contains(cid)) {
    _allItems.Add(cid, MakeRef<ItemData>(cid, num));
  } else if (num == 0) {
    _allItems.erase(cid);
  } else {
    _allItems.at(cid)->itemNum = num;
  }
}

bool ItemDataModuleImpl::IsEnough(int cid, int count) const {
  return _allItems.contains(cid) && getItemNumById(cid) >= count;
}

int ItemDataModuleImpl::NeedBuyNum(int itemId, int count) const {
  // A need of 10 with 4 held gives 6; with 12 held the difference is negative and becomes 0.
  return std::max(count - getItemNumById(itemId), 0);
}

// Entries without a table row are left out, so callers may read localItemData of the result
// without a null check, as GetInventoryCount does.
std::vector<Ref<ItemData>> ItemDataModuleImpl::getItemListByType(ItemType itemType) const {
  std::vector<Ref<ItemData>> list;
  for (const auto& [id, item] : _allItems) {
    const Ref<Item_items>& row = item->localItemData;
    if (row && row->type == static_cast<int>(itemType)) list.push_back(item);
  }
  return list;
}

Ref<ItemData> ItemDataModuleImpl::GetItemDataById(int cid) const {
  const Ref<ItemData> held = _allItems.GetOr(cid);
  // The new entry is not put into the inventory, so writing to it changes no held count.
  return held ? held : MakeRef<ItemData>(cid, 0);
}

std::vector<Ref<ItemData>> ItemDataModuleImpl::GetNeedBuyItem(const std::string& needGoods) const {
  std::vector<Ref<ItemData>> missing;
  for (const auto& [id, num] : ItemUtil::GetItemsByStr(needGoods)) {
    const int lacking = NeedBuyNum(id, num);
    if (lacking > 0) missing.push_back(MakeRef<ItemData>(id, lacking));
  }
  return missing;
}

std::vector<Ref<ItemData>> ItemDataModuleImpl::GetRemoveItems(const std::string& needGoods) const {
  std::vector<Ref<ItemData>> takeable;
  for (const auto& [id, num] : ItemUtil::GetItemsByStr(needGoods)) {
    // Takes no more than is held: a cost of 5 with 3 held gives 3 here, and GetNeedBuyItem gives
    // the other 2.
    const int taken = std::min(getItemNumById(id), num);
    if (taken > 0) takeable.push_back(MakeRef<ItemData>(id, taken));
  }
  return takeable;
}

int ItemDataModuleImpl::CaculateNeedNumByUnlockParams(int num,
                                                      const Ref<BuildingLock_tile>& cfgData,
                                                      int count) const {
  // Only this kind of lock turns the number into a diamond count; for any other, or without a row,
  // the number comes back as it was.
  if (!cfgData || cfgData->typeParam != "shengbei") return num;
  return Utility::GetDiamondCountByTime(Utility::kGrowingCost, num, count).count;
}

void ItemDataModuleImpl::AddItems(const ItemList& items, Answer callBack) {
  PostChange(true, items, callBack);
}

void ItemDataModuleImpl::RemoveItems(const ItemList& items, Answer callBack) {
  PostChange(false, items, callBack);
}

// Applies the changes without a request. The whole resulting inventory is saved, not just the
// changes, so the saving has to follow ApplyChanges.
void ItemDataModuleImpl::LocalUpdateItem(const ItemList& changes) {
  if (changes.empty()) return;
  ApplyChanges(changes);
  AnnounceChanges(changes);
  ItemList held;
  for (const auto& [id, item] : _allItems) held.push_back(MakeItem(id, item->itemNum));
  Injected<IGuideProgress>()->SaveItemToLocal(held);
}

// Writes into the caller's items through their references. It must run before the changes are
// applied: 4 held and a change of 3 give 7, but afterwards the 3 would be counted twice.
void ItemDataModuleImpl::FixItemTotalData(const ItemList& changes) const {
  for (const auto& change : changes) change->totalNum = getItemNumById(change->cid) + change->num;
}

void ItemDataModuleImpl::UpdateData(const ItemList& changes, bool hasLoginSyncAllData) {
  if (!Injected<IGuideProgress>()->CheckLocalTaskInfo()) return;
  ApplyChanges(changes);
  LoadTreasureMarks();
  // A login sync fills the inventory but stops here, so items the player already had are neither
  // noted as treasures nor announced as changes.
  if (hasLoginSyncAllData) return;
  NoteTreasures(changes);
  AnnounceChanges(changes);
}

// Changes are taken from every reply, but a total only from the newest reply that named its item,
// and never from one without a time, which the client computed itself.
void ItemDataModuleImpl::UpdateData(const ItemList& changes, bool hasLoginSyncAllData,
                                    const Ref<protos::Common_response_S>& response) {
  if (!Injected<IGuideProgress>()->CheckLocalTaskInfo()) return;
  // Comes before the time check, so seeds also fly for a reply that carries no usable time.
  if (!hasLoginSyncAllData) DropSeeds(changes);
  if (!response || response->unixTime < 1) return;
  const RecordTimes& times = RecordTimes::Instance();
  OrderedMap<int, Ref<protos::Item>> latest;
  for (const auto& change : changes) {
    if (times.IsLatest("item", std::to_string(change->cid), response->unixTime))
      latest[change->cid] = change;
  }
  bool corrected = false;
  // The |= calls ApplyTotal for each entry, even after one has already reported a correction; a
  // short-circuiting || would skip the remaining totals.
  for (const auto& [id, entry] : latest) corrected |= ApplyTotal(*entry);
  if (!corrected) return;
  _curWareHouseCapacity = GetInventoryCount();
  Broadcast(LocalMessageType::ITEM_CHANGED);
}

void ItemDataModuleImpl::ApplyChanges(const ItemList& changes) {
  for (const auto& change : changes) {
    // An entry without a change may still carry a total, which is dealt with in ApplyTotal.
    if (change->num == 0) continue;
    if (const Ref<ItemData> held = _allItems.GetOr(change->cid)) {
      held->itemNum += change->num;
      // A count that falls below 1 removes the entry: 2 held and a change of -3 leave no item
      // rather than -1.
      if (held->itemNum < 1) _allItems.erase(change->cid);
    } else if (change->num > 0) {
      _allItems.Add(change->cid, MakeRef<ItemData>(change->cid, change->num));
    } else {
      Log::Info(Format("Log: I dont have item .{0}", change->cid));
    }
  }
  if (!Injected<IUnlockQuery>()->IsOpen(kRedDotsUnlockId)) {
    Injected<IRedDots>()->Refresh("Main.Farm.BaseBuilding");
  }
  _curWareHouseCapacity = GetInventoryCount();
}

// A total never adds an item, and corrects a count only when it comes without a change. An entry
// that adds and says 0 held carries no total, so it leaves the item that it has just added.
bool ItemDataModuleImpl::ApplyTotal(const protos::Item& entry) {
  const Ref<ItemData> held = _allItems.GetOr(entry.cid);
  if (!held) return false;
  const bool differs = entry.num == 0 && held->itemNum != entry.totalNum;
  if (differs) held->itemNum = entry.totalNum;
  const bool gone = entry.totalNum <= 0 && entry.num <= 0;
  if (gone) _allItems.erase(entry.cid);
  return differs || gone;
}

// Adds up pieces, not kinds: 3 of one item and 4 of another take 7 places, provided that their
// rows are marked to count.
int ItemDataModuleImpl::GetInventoryCount() const {
  int count = 0;
  for (const ItemType type : Utility::GetInventoryItemTypes()) {
    for (const auto& item : getItemListByType(type)) {
      if (item->localItemData->isWareHouseCount != 0) count += item->itemNum;
    }
  }
  return count;
}

}  // namespace thornvale
