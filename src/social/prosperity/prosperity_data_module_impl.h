#pragma once

#include <vector>

#include "activities/operating/operating_center.h"
#include "core/synced_data_module.h"
#include "protos/fwd.h"

namespace thornvale {

// Hands the server's fund records to the fund data and keeps the red dots on what can be
// collected; the operating center asks it whether the fund is offered.
class ProsperityDataModuleImpl : public SyncNetSystemDataModuleListGeneric<protos::ProsperFundBean>,
                                 public IOperatingCenterDataImp {
 public:
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  bool IsOpen(int param) const override;
  bool HaveRed(int param) const override;

 private:
  void UpdateData(const std::vector<Ref<protos::ProsperFundBean>>& beans,
                  bool hasLoginSyncAllData) override;
  static void RefreshReds();
};

}  // namespace thornvale
