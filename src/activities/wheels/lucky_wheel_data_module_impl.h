#pragma once

#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/wheels/lucky_wheel_data_module.h"
#include "core/system_data_module.h"

namespace thornvale {

class LuckyWheelDataModuleImpl : public SystemDataModule,
                                 public ILuckyWheelDataModule,
                                 public IOperatingCenterDataImp {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  Ref<LuckyWheel_Data> LuckyWheelData() const override;
  Ref<LuckyWheel_GiftPackage> LuckyWheelGiftPackageData() const override;
  bool HasTurn() const override;
  int PayCount() const override { return _alreadyPayGiftCount; }
  bool HasRequestInfo() const override { return _isRequestSelfData; }
  const std::vector<LuckyWheelRewardData>& GetAllRewardDates() const override {
    return _otherRewardDates;
  }
  const std::vector<LuckyWheelRewardData>& GetSelfRewardDates() const override {
    return _selfRewardDates;
  }
  bool Turn() override;
  void TryGetDataFromServer() override;
  void TryPurchase(Callback<> callBack) override;

  bool IsOpen(int type) const override;
  bool HaveRed(int param) const override;
  bool IsUnlock() const;

  // A made-up winner's name: "Player_" and five random letters or digits, or, as often as the
  // percentage says, a first and a last name of the robot table.
  static std::string RobotName(int tablePercentage);
  // The pause before the next made-up winner, from "min|max" seconds; max is never reached.
  static int RobotPause(const std::string& interval);

 private:
  LuckyWheelRewardData OwnWin(int rewardId, int64_t timeMs) const;
  void OnHistory(const EventObject& event);
  void OnSpin(const EventObject& event);
  void InsertRobotRewardData();
  void ArmRobot();
  void InsertRobotRewardTimerCallBack();

  std::vector<LuckyWheelRewardData> _selfRewardDates;
  std::vector<LuckyWheelRewardData> _otherRewardDates;
  int _robotRefreshTimer = 0;
  bool _isRequestSelfData = false;
  bool _isAlreadyInitializeRobot = false;
  int _alreadyPayGiftCount = 0;
};

}  // namespace thornvale
