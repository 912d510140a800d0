/*
 * Answers repair calls at once and keeps no repair state: there is no record for any sid, no tag
 * is shown, and both net helper methods run their callback before they return, with no request
 * sent.
 */
#include "buildings/repair/repair_building_data_module.h"
#include "buildings/repair/repari_building_net_helper.h"
#include "core/class_registry.h"

namespace thornvale {

namespace {

struct PendingRepairs : RefCounted, IRepairBuildingDataModule {
  void RefreshRepairBuildingTag(bool) override {}
  Ref<protos::TBuildingRepairNewBean> Get(const std::string&) const override { return nullptr; }
  void ReleaseAllTag() override {}
};

}  // namespace

void RepariBuildingNetHelper::RepairTime(Ref<BuildingModel>, Callback<void(bool)> done,
                                         Callback<void(int)>) {
  // False is also what HasTime gives for a repair with no time left.
  done(false);
}
void RepariBuildingNetHelper::ComplateRepair(Ref<BuildingModel>, Callback<> success,
                                             Callback<void(int)>) {
  success();
}

void RegisterPendingRepairs(ClassRegistry& registry) {
  registry.AddNeutral<PendingRepairs, IRepairBuildingDataModule>();
}

}  // namespace thornvale
