#pragma once

#include <string>
#include <vector>

#include "player/item_data.h"
#include "player/item_type.h"
#include "player/treasure_type.h"

namespace thornvale {

// The player's inventory. Adding and removing are requests: a count moves when the reply comes, and
// the answer is false when the server refuses or cannot be reached. ITEM_CHANGED carries the
// changes as ItemCounts, or nothing when the server corrected a count.
class IItemDataModule {
 public:
  using Answer = Callback<void(bool)>;

  // What GetTreasureEffect gives when no effect applies.
  static constexpr char kNoTreasureEffect[] = "@_@";

  virtual ~IItemDataModule() = default;

  // How many goods take up room in the warehouse.
  virtual int CurWareHouseCapacity() const = 0;
  virtual int getItemNumById(int cid) const = 0;
  // Tells neither the server nor any listener.
  virtual void setItemNumById(int cid, int num) = 0;
  // False for an item that is not held, even for a count of 0.
  virtual bool IsEnough(int cid, int count) const = 0;
  virtual int NeedBuyNum(int itemId, int count) const = 0;
  virtual std::vector<Ref<ItemData>> getItemListByType(ItemType itemType) const = 0;
  // The held entry, or else a new one of count 0.
  virtual Ref<ItemData> GetItemDataById(int cid) const = 0;
  // Of a cost written "id_count,id_count": what lacks, and what can be taken.
  virtual std::vector<Ref<ItemData>> GetNeedBuyItem(const std::string& needGoods) const = 0;
  virtual std::vector<Ref<ItemData>> GetRemoveItems(const std::string& needGoods) const = 0;
  virtual int CaculateNeedNumByUnlockParams(int num, const Ref<BuildingLock_tile>& cfgData,
                                            int count) const = 0;

  // An empty list is answered true at once.
  virtual void AddItems(const ItemList& items, Answer callBack) = 0;
  Task<bool> AddItems(const ItemList& items);
  void AddItem(int itemId, int num, Answer callBack = {});
  void AddItem(const Ref<protos::Item>& item, Answer callBack = {});
  void AddItem(const ItemCounts& counts, Answer callBack = {});

  virtual void RemoveItems(const ItemList& items, Answer callBack) = 0;
  void RemoveItems(const ItemCounts& counts, Answer callBack);
  void RemoveItem(int itemId, int num, Answer callBack);
  void RemoveItem(const Ref<protos::Item>& item, Answer callBack);
  Task<bool> RemoveItems(const ItemList& items);
  Task<bool> RemoveItem(int itemId, int num);

  // For the beginner guide, while it runs on the device alone.
  virtual void LocalUpdateItem(const ItemList& changes) = 0;
  // Sets each entry's total to the held count plus its change.
  virtual void FixItemTotalData(const ItemList& changes) const = 0;

  // A treasure is active once all the items of its group are held.
  virtual bool TreasureIsActive(int treasureid) const = 0;
  virtual std::string GetTreasureEffect(TreasureType effectType,
                                        const std::string& target) const = 0;
  virtual bool HasAlreadyOwnTreasure() const = 0;
  // Received and not yet looked at.
  virtual bool HasNewTreasure(int itemid) const = 0;
  virtual bool HasNewTreasure() const = 0;
  virtual void ClearNewTreasure(const std::vector<int>& itemIds) = 0;
  virtual void StartBaoCangGuide(int index) = 0;
};

}  // namespace thornvale
