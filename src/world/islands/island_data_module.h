#pragma once

#include <cstdint>
#include <vector>

#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// The server's record of the player's trips to the task islands.
class IIslandDataModule {
 public:
  virtual ~IIslandDataModule() = default;
  // Both 0 before the first record.
  virtual int GetFreeTims() const = 0;
  virtual int GetLastBuyTimes() const = 0;
  // Whether the player's level reaches that of an island.
  virtual bool GetIslandState(int needlevel) const = 0;
};

class IslandDataModuleImpl : public SyncNetSystemDataModule<protos::IslandData>,
                             public IIslandDataModule {
 public:
  int GetFreeTims() const override;
  int GetLastBuyTimes() const override;
  bool GetIslandState(int needlevel) const override;
  void ClearAllData(bool isShutDown) override;

  // Each island gone to, in the order the records named them, repeats included.
  std::vector<int> unlockIDList;

 private:
  void UpdateData(const Ref<protos::IslandData>& record, bool hasLoginSyncAllData) override;

  Ref<protos::IslandData> serverDatas;
  int64_t lastUpdateServerTimes = 0;
  int64_t lastUpdateClientTimes = 0;
};

}  // namespace thornvale
