#pragma once

#include <vector>

#include "activities/dart/dart_activity_data.h"
#include "activities/dart/grid_term_module.h"
#include "core/synced_data_module.h"

namespace thornvale {

// Hands each cost-vigor record of the server's updates on as a local event, in the order sent.
class DartActivityUpdateModule
    : public SyncNetSystemDataModuleListGeneric<protos::CommonCostViGiftBean> {
 private:
  void UpdateData(const std::vector<Ref<protos::CommonCostViGiftBean>>& list, bool) override;
};

// The dart board: asked for whenever the activity is open, each throw's reply marking the prize
// won and the stages reached.
class DartActivityDataModule : public GridTermModule, public IDartActivityDataImpl {
 public:
  DartActivityDataModule();

  void ShutDown() override;

  Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError = true) const override;
  bool IsActivityOpenAndLevelEnough() const override { return OpenAndLevelEnough(); }
  void TryDartUse() override;
  bool IsUnlock() const override { return IsRunning(0); }
  bool IsRunning(int instanceId) const override;
  Ref<protos::DartBean> GetDartBean() const override { return DartBeanData; }
  const std::vector<DartActivityGridSingleData>& GetDartActivityGridData() const override {
    return DartActivityGridData;
  }
  const std::vector<DartActivityStageSingleData>& GetDartActivityStageData() const override {
    return DartActivityStageData;
  }
  int GetGridDataFishGetNum() const override { return GridDataFishGetNum; }
  Ref<protos::CommonCostViGiftBean> GetCommonCostViGiftBean() const override { return CostVi(); }

  void InitDezaData(const Ref<protos::DartBean>& bean);
  void UpdateDartData(const Ref<protos::TryDartUse_S>& reply);

 private:
  bool RunningNow(int instanceId) const override { return IsRunning(instanceId); }
  void RequestServerData() override;
  void BindReplies() override;
  void ReachStages();
  void OnData(const EventObject& event);
  void OnThrow(const EventObject& event);

  Ref<protos::DartBean> DartBeanData;
  std::vector<DartActivityGridSingleData> DartActivityGridData;
  int GridDataFishGetNum = 0;
  std::vector<DartActivityStageSingleData> DartActivityStageData;
};

}  // namespace thornvale
