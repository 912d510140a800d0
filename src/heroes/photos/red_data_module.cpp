/*
 * Keeps the latest list of red points, which each update replaces whole, and looks records up by
 * comparing iconId with the activity type.
 */
#include "heroes/photos/red_data_module.h"

#include "core/event_system.h"
#include "protos/activity_records.h"

namespace thornvale {

Ref<protos::RedPointBean> RedDataModule::QueryRedPointBean(int activityType) const {
  for (const auto& record : _updateData) {
    if (record->iconId == activityType) return record;
  }
  return nullptr;
}

void RedDataModule::RemoveRedPointBean(int activityType) {
  std::erase_if(_updateData,
                [activityType](const auto& record) { return record->iconId == activityType; });
}

void RedDataModule::UpdateData(const std::vector<Ref<protos::RedPointBean>>& list, bool) {
  // The new list is in place before the notice goes out, so listeners can query it.
  _updateData = list;
  EventSystem::Instance().Dispatch(LocalMessageType::RedNodeNotify);
}

}  // namespace thornvale
