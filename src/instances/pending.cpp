#include "core/class_registry.h"
#include "instances/instance_data_module.h"
#include "instances/time_limit_duplicate_data_module.h"

namespace thornvale {
namespace {

struct PendingInstances : RefCounted, IInstanceDataModule {
  int InstanceId() const override { return 100000; }
  void ReloadConfigData() override {}
};

}  // namespace

void TimeLimitDuplicateDataModule::UpdateFinishData(
    const std::vector<Ref<protos::InstanceFinishRewardBean>>&, bool) {}

void RegisterPendingInstances(ClassRegistry& registry) {
  registry.AddNeutral<PendingInstances, IInstanceDataModule>();
  registry.AddNeutral<TimeLimitDuplicateDataModule>();
}

}  // namespace thornvale
