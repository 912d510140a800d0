/*
 * Keeps the ids of store items with a running purchase, driven by the lock and unlock events.
 */
#include "farm/store/farm_store_module.h"

#include <algorithm>

namespace thornvale {

bool FarmStoreModule::BuildingFarmHasLock(int cid) const {
  return std::ranges::find(_farmLockList, cid) != _farmLockList.end();
}

void FarmStoreModule::subscribeEvents(EventSystem&) {
  BindEvent(LocalMessageType::FarmStoreBuildLock, {this, &FarmStoreModule::OnLock});
  BindEvent(LocalMessageType::FarmStoreBuildUnlock, {this, &FarmStoreModule::OnUnlock});
}

void FarmStoreModule::OnLock(const EventObject& event) {
  const int cid = event.Data<int>();
  // Each id is listed at most once, so a single unlock frees it.
  if (!BuildingFarmHasLock(cid)) _farmLockList.push_back(cid);
}

void FarmStoreModule::OnUnlock(const EventObject& event) {
  // An id that is not listed is simply ignored, so unlocking twice does no harm.
  std::erase(_farmLockList, event.Data<int>());
}

}  // namespace thornvale
