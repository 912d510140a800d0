#pragma once

#include <string>
#include <utility>
#include <vector>

#include "buildings/tips/red_tip_data.h"
#include "core/prelude.h"
#include "engine/base/ordered_map.h"
#include "farm/factory/factory_build_data.h"
#include "protos/fwd.h"

namespace thornvale {

class BuildingData;

// The production of the player's factories, by the building's sid.
class IFactoryDataModule {
 public:
  using Factories = OrderedMap<std::string, Ref<FactoryBuildData>>;

  virtual ~IFactoryDataModule() = default;

  // The item that the factory view selects when it opens; 0 for none.
  static int& itemId();

  virtual Factories& FactoryBuildDic() = 0;
  // Merges one factory's record; `isSave` lets the guide's local mode keep it.
  virtual Ref<FactoryBuildData> UpdateState(const Ref<protos::FactoryBuildingNewData>& info,
                                            bool isSave) = 0;
  // Opens the countdowns of every factory again.
  virtual void RefreshFront() = 0;

  virtual Ref<FactoryBuildData> GetFactoryBuildDataById(const std::string& sid) const = 0;
  virtual Ref<FactoryBuildData> GetFactoryBuildDataById(int cid) const = 0;
  virtual Ref<FactoryBuildData> GetBuildingByCid(int cid, bool isContainSimulation) const = 0;
  bool IsHaveBuilding(int cid, bool isContainSimulation) const {
    return GetBuildingByCid(cid, isContainSimulation) != nullptr;
  }
  virtual bool IsSimulationBuilding(const std::string& sid) const = 0;

  virtual Ref<Goods_goods> GetGoodsById(int goodsId) const = 0;
  // The recipes that stand for the item, in table order; empty when there are none.
  virtual std::vector<Ref<Goods_goods>> GetGoodsListByItemId(int itemId) const = 0;
  // The recipe that yields `itemNum` of the item, or else the last that yields it, with its count.
  virtual std::pair<Ref<Goods_goods>, int> GetGoodsByItemId(int itemId, int itemNum) const = 0;
  // The first building that makes the item; null when none does.
  virtual Ref<Build_buliding> GetBuildCidByItemid(int itemId) = 0;

  // The slots that produce or are done, last first.
  virtual std::vector<RedTipFactoryData> GetFullStateIdBySid(const std::string& sid) = 0;
  virtual FactoryFields GetFullGuideStateIdBySid(const std::string& sid) const = 0;
  // The slots that produce.
  virtual FactoryFields GetProductList(const std::string& sid) const = 0;
  // The factory is unknown, or all its slots are open and empty.
  virtual bool isMarkTip(const std::string& sid) const = 0;
  // Some food factory is busy.
  virtual bool ExistProductFoodData() const = 0;
  // A sid for each producing slot.
  virtual std::vector<std::string> CreatingProduceBuilding() const = 0;
  // The factories with a slot still to be bought.
  virtual std::vector<std::string> GetLockGridBuilding() const = 0;
  virtual Ref<BuildingData> GetBuildingDataByNearest() const = 0;
  virtual int GetFactoryProductCid(const protos::FactoryBuildingNewData& data) const = 0;

  virtual std::vector<Ref<protos::FactoryBuildingNewData>> ToDataCacheProvider() const = 0;
  virtual void SaveFactoryData2Local() const = 0;
  virtual void ClearWhenSwitchInstance() = 0;
  virtual void UpdateGoodList() = 0;
};

}  // namespace thornvale
