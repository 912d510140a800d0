/*
 * Keeps pending building unlocks by building and announces each again at intervals through a local
 * event. Update starts a pass at most once a second, and the pass drops a record that has used up
 * its tries. An event that reports opened regions removes the records whose request named one of
 * them.
 */
#include "world/regions/resend_unlock_manager.h"

#include <algorithm>

#include "core/log.h"
#include "core/time_util.h"
#include "protos/building.h"

namespace thornvale {

void BuildUnlockReSendData::UpdateLastSendTime() {
  lastSendTime = TimeUtil::GetNowTimeStamp();
  ++currResendTimes;
}

// The comparison is strict: after a send at second 100, the next is allowed at 106 and not at 105.
bool BuildUnlockReSendData::CanSend() const {
  return lastSendTime + RESEND_INTERVAL < TimeUtil::GetNowTimeStamp();
}

void ResendUnlockManager::AddBuildingUnlockRepeatRequest(const std::string& buildSid,
                                                         Ref<BuildUnlockReSendData> bursd) {
  _BuildingUnLock_C_Dic.erase(buildSid);
  _BuildingUnLock_C_Dic[buildSid] = std::move(bursd);
}

void ResendUnlockManager::RemoveBuildingUnlockRepeatRequest(const std::string& buildSid) {
  _BuildingUnLock_C_Dic.erase(buildSid);
}

void ResendUnlockManager::RemoveBuildingUnlockReq(int regionId) {
  // The ids are collected first, because erasing inside the loop would disturb the walk over the
  // same map.
  std::vector<std::string> done;
  for (const auto& [sid, record] : _BuildingUnLock_C_Dic) {
    const auto& request = record->buildingUnLock_C;
    if (request && std::ranges::count(request->regionIds, regionId) > 0) done.push_back(sid);
  }
  for (const std::string& sid : done) _BuildingUnLock_C_Dic.erase(sid);
}

void ResendUnlockManager::subscribeEvents(EventSystem&) {
  Log::Debug("ResendUnlockManager listens for opened regions");
  BindEvent(LocalMessageType::SYNC_UNLOCK_REGIONS, {this, &ResendUnlockManager::OnRegionsOpened});
}

void ResendUnlockManager::Update(float, float) {
  const int now = TimeUtil::GetNowTimeStamp();
  if (now <= _lastUpdateTime) return;
  _lastUpdateTime = now;
  if (!_BuildingUnLock_C_Dic.empty()) Pass(now);
}

void ResendUnlockManager::Pass(int) {
  for (const auto& [sid, record] : _BuildingUnLock_C_Dic) {
    if (record->IsTimeOut()) {
      // The others wait for the next second.
      _BuildingUnLock_C_Dic.erase(std::string(sid));
      return;
    }
    if (!record->CanSend()) continue;
    if (record->buildingUnLock_C && record->buildingUnLock_C->cid > 0)
      Broadcast(LocalMessageType::CC_Unlock_Building, record->buildingUnLock_C->cid);
    // A try is counted even when there was nothing to broadcast, so a record without a usable cid
    // also runs out after ten.
    record->UpdateLastSendTime();
  }
}

void ResendUnlockManager::OnRegionsOpened(const EventObject& event) {
  if (!event.m_eventData.Is<UnlockRegion>()) return;
  for (const int regionId : event.Data<UnlockRegion>().regionId) {
    Log::Debug("Region {0} is open", regionId);
    RemoveBuildingUnlockReq(regionId);
  }
}

}  // namespace thornvale
