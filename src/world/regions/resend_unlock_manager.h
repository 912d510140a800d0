#pragma once

#include <string>
#include <vector>

#include "core/system_service.h"
#include "engine/base/ordered_map.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// A building unlock that named regions, kept until the server reports them open.
struct BuildUnlockReSendData : RefCounted {
  static constexpr int MAX_RESEND_TIMES = 10;
  static constexpr int RESEND_INTERVAL = 5;  // Seconds.

  Ref<protos::BuildingUnLock_C> buildingUnLock_C;
  int lastSendTime = 0;
  Callback<void(const Ref<protos::BuildingUnLock_S>&)> callBack;
  Callback<> errorCallBack;
  Ref<BuildingLock_tile> buildingLock_Tile;
  int currResendTimes = 0;

  void UpdateLastSendTime();
  bool CanSend() const;
  bool IsTimeOut() const { return currResendTimes >= MAX_RESEND_TIMES; }
};

// The data of SYNC_UNLOCK_REGIONS.
struct UnlockRegion {
  std::vector<int> regionId;
};

class IResendUnlockManager {
 public:
  virtual ~IResendUnlockManager() = default;

  // Replaces the building's earlier record.
  virtual void AddBuildingUnlockRepeatRequest(const std::string& buildSid,
                                              Ref<BuildUnlockReSendData> bursd) = 0;
  virtual void RemoveBuildingUnlockRepeatRequest(const std::string& buildSid) = 0;
  virtual void RemoveBuildingUnlockReq(int regionId) = 0;
};

// Tells of a pending building unlock again every few seconds, so that what waits for the regions
// that it opens looks once more.
class ResendUnlockManager : public SystemService, public IResendUnlockManager {
 public:
  void AddBuildingUnlockRepeatRequest(const std::string& buildSid,
                                      Ref<BuildUnlockReSendData> bursd) override;
  void RemoveBuildingUnlockRepeatRequest(const std::string& buildSid) override;
  void RemoveBuildingUnlockReq(int regionId) override;

  void SetUp() override { _BuildingUnLock_C_Dic.clear(); }
  void Update(float, float) override;
  void subscribeEvents(EventSystem&) override;

 private:
  void Pass(int now);
  void OnRegionsOpened(const EventObject& event);

  OrderedMap<std::string, Ref<BuildUnlockReSendData>> _BuildingUnLock_C_Dic;
  int _lastUpdateTime = 0;
};

}  // namespace thornvale
