#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constants/const_string.h"
#include "core/data_module_manager.h"
#include "core/synced_data_module.h"
#include "engine/base/ordered_map.h"
#include "protos/map_records.h"
#include "tables/fwd.h"

namespace thornvale {

struct AssetsEntry;

// The entries of a recipe's `Reward` or `Needgoods`; an empty cell, "0" or a short entry is none.
std::vector<AssetsEntry> RecipeAssets(std::string_view text);

// The recipes of the factories. A lookup refills the one dictionary that it hands out, so a later
// lookup changes what an earlier caller holds.
class PlantDataModule : public DataModule {
 public:
  using GoodsDic = OrderedMap<int, Ref<Goods_goods>>;
  static constexpr const char* M_NAME = DatasName::PLANTDATAMODULE;

  static Ref<PlantDataModule> Get() {
    return DataModuleManager::Instance().getDataModule<PlantDataModule>(M_NAME);
  }
  std::string getName() const override { return M_NAME; }

  // The goods of the building's `Producible`, once each; a goods without a row maps to null.
  GoodsDic& GetCanMakeGoodsByBuildId(int id);
  // The same in order, repeats and missing rows included.
  std::vector<Ref<Goods_goods>> GetCanMakeGoodesListByBuildId(int id);
  GoodsDic& GetCanMakeGoods();
  // Highest player level first; equal levels keep their order.
  static void SortGoodsByLevel(GoodsDic& dic);
  // The first recipe of the building's next level.
  Ref<Goods_goods> GetNextGoods() const;
  std::string GetBuildNameById(int id);
  std::string GetBuildModel() const;
  void UpdateBuildingId(int id) { buildingId = id; }

 private:
  void Fill(int id);

  Ref<Build_buliding> build_buliding;
  GoodsDic goodsDic;
  int buildingId = 16006001;
};

// The goods that the player has produced at least once, as the server keeps them.
class FactoryGoodRecordModule : public SyncNetSystemDataModule<protos::FactoryGoodRecordBean> {
 public:
  bool GoodsHasBeenProduct(int gooid) const;
  void SetGoodAlreadyProduct(int goodid);
  // For a prediction that the server refused: the goods as they were before it.
  const std::vector<int>& ProducedGoods() const { return _gooids; }
  void RestoreProducedGoods(std::vector<int> goods) { _gooids = std::move(goods); }
  void ShutDown() override { _gooids.clear(); }

 private:
  void UpdateData(const Ref<protos::FactoryGoodRecordBean>& updateData, bool) override {
    _gooids = updateData->goodIdList;
  }

  std::vector<int> _gooids;
};

}  // namespace thornvale
