/*
 * Gives methods of TimeLimitDuplicateDataModule bodies that do no work: requests send nothing and
 * return null, lists come back empty, the flag is false and the rank is 0, and arguments are
 * ignored. RegisterPendingInstances then puts the class into the registry through AddNeutral.
 */
#include "core/class_registry.h"
#include "instances/table_extension.h"
#include "instances/time_limit_duplicate_data_module.h"
#include "tables/Instance.h"

namespace thornvale {

void TimeLimitDuplicateDataModule::TriggerIntegralBuildingGuide(int) {}

Ref<TimeLimitDuplicateAwardViewData> TimeLimitDuplicateDataModule::RequestTaskRewards(
    const Ref<LimitTimeActivity_ActivityData>&) {
  return nullptr;
}

std::vector<Ref<protos::DuplicateInfoItem>> TimeLimitDuplicateDataModule::GetDuplicateInfoItemsNew()
    const {
  return {};
}

bool TimeLimitDuplicateDataModule::IsFirstInGroup(int, int) const { return false; }

int TimeLimitDuplicateDataModule::MineRankValue(int) const { return 0; }

const std::vector<Ref<protos::DuplicateItem>>& TimeLimitDuplicateDataModule::GetInstanceTaskList(
    int) {
  // The method returns a reference, so the empty vector is static: a local one would be destroyed
  // on return and leave the caller a dangling reference.
  static const std::vector<Ref<protos::DuplicateItem>> none;
  return none;
}

const std::vector<Ref<protos::DuplicateGiftItem>>&
TimeLimitDuplicateDataModule::GetInstanceGiftList(int) {
  static const std::vector<Ref<protos::DuplicateGiftItem>> none;
  return none;
}

Ref<TimeLimitDuplicateAwardViewData> TimeLimitDuplicateDataModule::RequestGroupRankings(
    const Ref<LimitTimeActivity_ActivityData>&) {
  return nullptr;
}

void RegisterPendingInstances(ClassRegistry& registry) {
  registry.AddNeutral<TimeLimitDuplicateDataModule>();
}

}  // namespace thornvale
