#pragma once

#include <optional>
#include <string>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/payload.h"
#include "core/synced_data_module.h"

namespace protos {
struct RebatePitcherData;
}

namespace thornvale {

class ILimitTimeActivityImp;
class ISdkService;
struct RebatePitcher_config;
struct RebatePitcher_data;

// The ways a rebate step may be claimed, as its row's GetType lists them.
enum class RebateStage { Free = 1, AD = 2, DIAMOND = 3, Pay = 4 };

// The rebate jar: while a rebate activity runs, the server counts the spending of one currency
// toward the current step's target, and the step is then claimed free, after an ad, for diamonds
// or by a store purchase, as its row allows.
class RebateDataModule : public SyncNetSystemDataModule<protos::RebatePitcherData>,
                         public IOperatingCenterDataImp,
                         public IEnterGamePopupDataImpl {
 public:
  // The running rebate's activity and entrance icon.
  struct Config {
    int ActivityType = 0;
    std::string enterIcon;
  };

  // Whether there is something to collect.
  bool IsReceive() const;
  void OpenView(bool sequence, const Payload& param);
  void CloseView();
  // None while no rebate record names a configured group.
  std::optional<Config> ConfigData() const;
  bool IsOpen(int param) const override;
  bool HaveRed(int param) const override { return GetRed("") > 0; }
  int GetRed(const std::string& sid) const;
  bool IsPopup(const Ref<EnterGame_Popup>& popup) override;

  void ReqGetFree();
  void ReqGetFreeWithAd();
  void ReqGetFreeWithDiamond();
  void OnPay();

  // The count, capped at the current step's target.
  int RebateCurValue() const;
  const Ref<RebatePitcher_data>& TableData() const { return _tableData; }
  const Ref<RebatePitcher_config>& ConfigRow() const { return _configData; }
  bool IsShow() const { return _isShow; }
  // The first of the step's ways that is free, diamonds or paid decides; an ad is passed over.
  static bool IsCostStep(const RebatePitcher_data& row);

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

 protected:
  void UpdateData(const Ref<protos::RebatePitcherData>& record, bool hasLoginSyncAllData) override;

 private:
  void RefreshReds(bool all);
  void Drop();
  void OnClaimed(const EventObject& event);
  void OnActivityState(const EventObject& event);
  void Request(RebateStage way);

  Injected<ILimitTimeActivityImp> ActivityDataService;
  Injected<ISdkService> SdkService;
  int _rebateCurValue = 0;
  int _rebateLastValue = 0;
  Ref<RebatePitcher_data> _tableData;
  Ref<RebatePitcher_config> _configData;
  // Before the first record no step exists, so the jar and its view stay closed.
  bool _isShow = false;
  bool isDrop = false;
  // A claim is on its way: a quick second tap would ask again, and be refused.
  bool _claiming = false;
};

}  // namespace thornvale
