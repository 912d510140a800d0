/*
 * Packs the records into a GetAllActivity_S, hands them to BaseFarmState's cache and only then
 * dispatches the package under GetAllActivity_C's id, so the listeners run after the cache update.
 */
#include "activities/activity_info_sync_module.h"

#include "core/event_system.h"
#include "core/log.h"
#include "launch/base_farm_state.h"
#include "net/net_response_package.h"
#include "protos/activity.h"

namespace thornvale {

void ActivityInfoSyncModule::UpdateData(const std::vector<Ref<protos::ActivityInfo>>& records,
                                        bool) {
  Log::Guard([&] {
    protos::GetAllActivity_S all;
    all.ActivityInfos = records;
    const NetResponsePackage package = NetResponsePackage::Of(all);
    BaseFarmState::UpdateToDataCacheProvider(records);
    EventSystem::Instance().Dispatch(protos::GetAllActivity_C::kId, package);
  });
}

}  // namespace thornvale
