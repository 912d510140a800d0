/*
 * Declares the inventory that joins the server's item sync with the interface the rest of the game
 * asks. Item entries live in one map by id, and the warehouse count is a cached sum over them, so
 * code that applies changes to the map has to renew that sum as well.
 */
#pragma once

#include <map>

#include "core/synced_data_module.h"
#include "player/item_data_module.h"

namespace thornvale {

class ItemDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::Item>,
                           public IItemDataModule {
 public:
  // Returns the cached sum, so asking often costs no walk through the items.
  int CurWareHouseCapacity() const override { return _curWareHouseCapacity; }
  int getItemNumById(int cid) const override;
  void setItemNumById(int cid, int num) override;
  bool IsEnough(int cid, int count) const override;
  int NeedBuyNum(int itemId, int count) const override;
  std::vector<Ref<ItemData>> getItemListByType(ItemType itemType) const override;
  Ref<ItemData> GetItemDataById(int cid) const override;
  std::vector<Ref<ItemData>> GetNeedBuyItem(const std::string& needGoods) const override;
  std::vector<Ref<ItemData>> GetRemoveItems(const std::string& needGoods) const override;
  int CaculateNeedNumByUnlockParams(int num, const Ref<BuildingLock_tile>& cfgData,
                                    int count) const override;

  void AddItems(const ItemList& items, Answer callBack) override;
  void RemoveItems(const ItemList& items, Answer callBack) override;
  void LocalUpdateItem(const ItemList& changes) override;
  void FixItemTotalData(const ItemList& changes) const override;

  bool TreasureIsActive(int treasureid) const override;
  std::string GetTreasureEffect(TreasureType effectType, const std::string& target) const override;
  bool HasAlreadyOwnTreasure() const override;
  bool HasNewTreasure(int itemid) const override;
  bool HasNewTreasure() const override;
  void ClearNewTreasure(const std::vector<int>& itemIds) override;
  void StartBaoCangGuide(int index) override;

  void ClearAllData(bool) override { ShutDown(); }
  void ShutDown() override { _allItems.clear(); }

 private:
  // This overload applies the changes themselves; the one with a response corrects counts from the
  // totals.
  void UpdateData(const ItemList& changes, bool hasLoginSyncAllData) override;
  void UpdateData(const ItemList& changes, bool hasLoginSyncAllData,
                  const Ref<protos::Common_response_S>& response) override;
  void ApplyChanges(const ItemList& changes);
  // True when the entry altered a count or erased an item.
  bool ApplyTotal(const protos::Item& entry);
  int GetInventoryCount() const;

  // A single piece is enough.
  bool TreasureItemActive(int id) const { return getItemNumById(id) > 0; }
  void LoadTreasureMarks();
  void SaveTreasureMarks() const;
  void NoteTreasures(const ItemList& changes);

  // Renewed from GetInventoryCount after changes are applied or totals corrected.
  int _curWareHouseCapacity = 0;
  // The key equals the entry's own id, and the entries stored are not null.
  OrderedMap<int, Ref<ItemData>> _allItems;
  std::map<int, int> _treastureDict;  // By item: 1 when new, 2 once seen.
};

}  // namespace thornvale
