/*
 * Declares the one store behind both the synced feed and the factory queries. The feed enters
 * through the private UpdateData, other callers use UpdateState, and both change the same map that
 * the queries read. The recipe index must be filled by Loaded before recipes are asked for,
 * whereas the item-to-building index fills itself on first use.
 */
#pragma once

#include <map>

#include "core/synced_data_module.h"
#include "farm/factory/factory_data_module.h"

namespace thornvale {

// Fed by the factory of each reply's updates, by the factories of the login and the island cache,
// and by the replies, real or predicted, of the slot actions.
class FactoryDataModuleImpl : public SyncNetSystemDataModule<protos::FactoryBuildingNewData>,
                              public IFactoryDataModule {
 public:
  // Gives out the live map, so a caller's changes to it skip the countdowns and the broadcast of
  // UpdateState.
  Factories& FactoryBuildDic() override { return factoryBuildDic; }
  Ref<FactoryBuildData> UpdateState(const Ref<protos::FactoryBuildingNewData>& info,
                                    bool isSave) override;
  void RefreshFront() override;

  Ref<FactoryBuildData> GetFactoryBuildDataById(const std::string& sid) const override;
  Ref<FactoryBuildData> GetFactoryBuildDataById(int cid) const override;
  Ref<FactoryBuildData> GetBuildingByCid(int cid, bool isContainSimulation) const override;
  bool IsSimulationBuilding(const std::string& sid) const override;

  Ref<Goods_goods> GetGoodsById(int goodsId) const override;
  std::vector<Ref<Goods_goods>> GetGoodsListByItemId(int itemId) const override;
  std::pair<Ref<Goods_goods>, int> GetGoodsByItemId(int itemId, int itemNum) const override;
  Ref<Build_buliding> GetBuildCidByItemid(int itemId) override;
  // Not const, as the first call fills the index.
  std::map<int, Ref<Build_buliding>>& Itemid_buildcid();

  std::vector<RedTipFactoryData> GetFullStateIdBySid(const std::string& sid) override;
  FactoryFields GetFullGuideStateIdBySid(const std::string& sid) const override;
  FactoryFields GetProductList(const std::string& sid) const override;
  bool isMarkTip(const std::string& sid) const override;
  bool ExistProductFoodData() const override;
  std::vector<std::string> CreatingProduceBuilding() const override;
  std::vector<std::string> GetLockGridBuilding() const override;
  Ref<BuildingData> GetBuildingDataByNearest() const override;
  int GetFactoryProductCid(const protos::FactoryBuildingNewData& data) const override;

  std::vector<Ref<protos::FactoryBuildingNewData>> ToDataCacheProvider() const override;
  void SaveFactoryData2Local() const override;
  void ClearWhenSwitchInstance() override;
  void UpdateGoodList() override;

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 private:
  void UpdateData(const Ref<protos::FactoryBuildingNewData>& updateData, bool) override;
  void OnLoginSuccessful();

  // Its factories own open timers; dispose of them before removing them.
  Factories factoryBuildDic;
  // Item id to the first building that makes it.
  std::map<int, Ref<Build_buliding>> _itemid_buildcid;
  // Recipes grouped by their ItemID column, which need not be the item that their reward yields.
  std::map<int, std::vector<Ref<Goods_goods>>> _goodsDic;
  // The AbVersion for which _goodsDic was last built; -1 before one is known.
  int mTableVersion = -1;
};

}  // namespace thornvale
