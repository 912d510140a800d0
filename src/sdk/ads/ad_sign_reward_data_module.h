#pragma once

#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"

namespace thornvale {

struct EventObject;

// The daily sign-in paid by watching an ad (or taken free), as the server counts it a day.
class AdSignRewardDataModule : public SystemDataModule, public IOperatingCenterDataImp {
 public:
  // Whether today's sign-in is still to be taken.
  bool IsCanReceive() const { return !todaySign; }
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return IsCanReceive(); }
  int HasRed(const std::string&) const { return IsCanReceive() ? 1 : 0; }
  bool IsAdGiftUnlock() const;
  // Nothing sets the ad gift's state or step, so this never holds.
  bool IsAdGiftCanReceive() const { return _adGiftState == 0 && _adGiftStep < 3; }
  void RequeseData();

  void SetUp() override;
  void ClearAllData(bool isShutDown) override;
  void subscribeEvents(EventSystem& events) override;

  bool todaySign = false;

 private:
  void OnInfo(const EventObject& event);
  void OnSigned(const EventObject& event);
  void OnZeroRefresh();

  int _adGiftState = -1;
  int _adGiftStep = 0;
};

}  // namespace thornvale
