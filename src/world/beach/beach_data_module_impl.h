/*
 * Joins the synced list of beach item records to the interface through which the other beach code
 * reads them.
 */
#pragma once

#include "core/container.h"
#include "core/synced_data_module.h"
#include "world/beach/beach_data_module.h"

namespace thornvale {

class IUserDataModule;

class BeachDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::BeachItem, int>,
                            public IBeachDataModule {
 public:
  // The live map, not a copy: take one before a loop whose body may change it.
  const Items& GetAllDatas() const override { return dic; }
  Vec3i GetRandomItem(int cid) const override;
  std::vector<Vec3i> GetAllItemCellPos(int cid) const override;
  Ref<BeachData> GetBeachItemByCurrency(CurrencyType currencyType) const override;
  Items GetOtherPlayerBeachDatas(int64_t uid) const override;
  void ClearOtherPlayerBeachDatas(int64_t uid) override { othersBeachDatas.erase(uid); }

  void ClearAllData(bool) override;
  void ShutDown() override { ClearAllData(true); }

 private:
  std::string_view RemovePropertyName() const override { return "beachItem"; }
  void UpdateData(const std::vector<Ref<protos::BeachItem>>& items, bool) override;
  void RemoveData(const Keys& sids) override;

  Injected<IUserDataModule> UserDataModule;
  Items dic;
  // By uid, then by sid. RemoveData leaves these alone; ClearOtherPlayerBeachDatas drops one
  // player's and ClearAllData everyone's.
  OrderedMap<int64_t, Items> othersBeachDatas;
};

}  // namespace thornvale
