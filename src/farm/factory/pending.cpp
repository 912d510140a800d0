#include "core/class_registry.h"
#include "engine/base/run_local.h"
#include "farm/factory/factory_data_module.h"

namespace thornvale {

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
};

}  // namespace

void RegisterPendingFactories(ClassRegistry& registry) {
  registry.AddNeutral<PendingFactories, IFactoryDataModule>();
}

}  // namespace thornvale
