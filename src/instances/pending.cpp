#include "core/class_registry.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "tables/Instance.h"

namespace thornvale {

std::string TableExtension::Title(const Instance_Data& row) { return row.Title; }

void TimeLimitDuplicateDataModule::UpdateFinishData(
    const std::vector<Ref<protos::InstanceFinishRewardBean>>&, bool) {}

void TimeLimitDuplicateDataModule::TriggerIntegralBuildingGuide(int) {}

bool TimeLimitDuplicateDataModule::IsFinishRewardReceived(const Instance_Data&) const {
  return false;
}

Ref<TimeLimitDuplicateAwardViewData> TimeLimitDuplicateDataModule::RequestTaskRewards(
    const Ref<LimitTimeActivity_ActivityData>&) {
  return nullptr;
}

void RegisterPendingInstances(ClassRegistry& registry) {
  registry.AddNeutral<TimeLimitDuplicateDataModule>();
}

}  // namespace thornvale
