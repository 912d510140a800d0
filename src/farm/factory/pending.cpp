/*
 * Answers the factory interfaces with neutral values such as empty lists, null records and zero
 * times, and drops the requests made to it. RegisterPendingFactories registers PendingFactories
 * for IFactoryDataModule, so a caller has an object to call but must cope with null from its
 * lookups.
 */
#include "core/class_registry.h"
#include "engine/base/run_local.h"
#include "farm/factory/factory_data_module.h"
#include "farm/factory/factory_prediction.h"
#include "farm/factory/goods_catalogue.h"
#include "farm/factory/plant_view2_data_module.h"

namespace thornvale {

// Hands out a reference, so a caller can also set the value through it. constinit makes the build
// fail unless the holder can be initialised at compile time.
int& FactoryDataModuleImpl::itemId() {
  static constinit engine::RunLocal<int> item;
  return *item;
}

namespace {

struct PendingFactories : RefCounted, IFactoryDataModule {
  void ClearWhenSwitchInstance() override {}
  std::vector<Ref<protos::FactoryBuildingNewData>> ToDataCacheProvider() const override {
    return {};
  }
  Ref<FactoryBuildData> GetFactoryBuildDataById(const std::string&) const override {
    return nullptr;
  }
  Ref<Build_buliding> GetBuildCidByItemid(int) override { return nullptr; }
  std::vector<RedTipFactoryData> GetFullStateIdBySid(const std::string&) override { return {}; }
  std::vector<Ref<FactoryFieldData>> GetProductList(const std::string&) const override {
    return {};
  }
  // True for any factory, unlike the empty answers around it.
  bool isMarkTip(const std::string&) const override { return true; }
  Ref<FactoryBuildData> UpdateState(const Ref<protos::FactoryBuildingNewData>&, bool) override {
    return nullptr;
  }
};

}  // namespace

// The request is left untouched and a default Prediction is returned.
Prediction PassBy7503Factory(int, protos::FactoryBuildingNewUpdateData_C&) { return {}; }

int FactoryFieldData::GetCountDownTime() const { return 0; }
float FactoryBuildData::GetAllTime(int, const std::string&) const { return 0; }
// The callback is not called, so nothing that waits for it goes on.
void PlantView2DataModule::SeverUpdateFieldState(Ref<FactoryFieldData>, BoxBehave, int, Vec3,
                                                 OnReply, bool, AssetsList, AssetsList) {}
void PlantView2DataModule::SeverUpdateFieldState(const RedTipFactoryData&, Vec3,
                                                 const std::string&) {}

std::vector<Ref<Goods_goods>> PlantDataModule::GetCanMakeGoodesListByBuildId(int) { return {}; }

void RegisterPendingFactories(ClassRegistry& registry) {
  registry.AddNeutral<PendingFactories, IFactoryDataModule>();
}

}  // namespace thornvale
