/*
 * Declares the store behind the fane views: it holds the server's board, the stage list and a map
 * of items keyed by cell id. A view sends a tap in through OpenGridFaneActivity and reads the
 * results back through the getters. UpdateFaneData takes the reply to such a request, while
 * InitDezaData takes a whole board.
 */
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "activities/dart/grid_term_module.h"
#include "activities/fane/fane_activity_data.h"

namespace thornvale {

// The fane's board: asked for whenever the activity is open, each opened cell's reply taking the
// server's board and the stages it has paid.
class FaneActivityDataModule : public GridTermModule, public IFaneActivityDataImpl {
 public:
  FaneActivityDataModule();

  void ShutDown() override;

  Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError = true) const override;
  bool IsActivityOpenAndLevelEnough() const override { return OpenAndLevelEnough(); }
  void OpenGridFaneActivity(const std::string& gridId) override;
  bool IsUnlock() const override { return IsRunning(0); }
  bool IsRunning(int instanceId) const override;
  Ref<protos::FaneDataBean> GetFaneBean() const override { return faneDataBean; }
  // Returned by reference, so a pointer into the list lasts only until the list next changes.
  // RefreshStageRewardInfo keeps such a pointer within a single call.
  const std::vector<FaneActivityStageSingleData>& GetFaneActivityStageData() const override {
    return FaneActivityStageData;
  }
  Ref<protos::CommonCostViGiftBean> GetCommonCostViGiftBean() const override { return CostVi(); }
  // The map is returned by value, so the view's copy keeps its entries between redraws.
  std::map<std::string, Ref<protos::Assets>> GetFaneActivityGridHaveItemDataList() const override;

  void InitDezaData(const Ref<protos::FaneDataBean>& bean, bool isSendEvent);
  void UpdateFaneData(const Ref<protos::OpenGridFaneActivity_S>& reply, bool isInit);

 private:
  bool RunningNow(int instanceId) const override { return IsRunning(instanceId); }
  void RequestServerData() override;
  void BindReplies() override;
  void TakeItems(std::string_view debugLog);
  void BuildStages();
  void OnData(const EventObject& event);
  void OnOpened(const EventObject& event);

  Ref<protos::FaneDataBean> faneDataBean;
  std::vector<FaneActivityStageSingleData> FaneActivityStageData;
  std::map<std::string, Ref<protos::Assets>> FaneActivityGridHaveItemDataList;
};

}  // namespace thornvale
