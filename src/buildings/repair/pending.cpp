#include "buildings/repair/repair_building_data_module.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingRepairs : RefCounted, IRepairBuildingDataModule {
  void RefreshRepairBuildingTag(bool) override {}
};

}  // namespace

void RegisterPendingRepairs(ClassRegistry& registry) {
  registry.AddNeutral<PendingRepairs, IRepairBuildingDataModule>();
}

}  // namespace thornvale
