#pragma once

#include <string>
#include <vector>

#include "core/system_data_module.h"

namespace thornvale {

// The ladder of rewards for time online, as the HUD's icon asks for it.
class IOnlineRewardImp {
 public:
  virtual ~IOnlineRewardImp() = default;
  virtual bool IsOpen() const = 0;
  // Seconds still to wait for the step, or its whole wait once reached.
  virtual int OnLineTime() const = 0;
  // From 0 to 1, the share of the step's wait that has passed.
  virtual float CurProgress() const = 0;
  virtual std::string Reward() const = 0;
  virtual float Scale() const = 0;
  // Asks for the step's reward once its time is reached; otherwise says how to get there.
  virtual void ReqGetOnlineReward() = 0;
  // Counts a second online.
  virtual void SetOnlineTime() = 0;
  virtual bool IsStartTime() const = 0;
};

// The server counts the time online and says which step comes next; between its messages the
// module counts down itself.
class OnLineRewardDataModule : public SystemDataModule, public IOnlineRewardImp {
 public:
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;

  bool IsOpen() const override { return _rewardID > 0; }
  int OnLineTime() const override;
  float CurProgress() const override;
  std::string Reward() const override;
  float Scale() const override;
  void ReqGetOnlineReward() override;
  void SetOnlineTime() override { --_onlineTime; }
  bool IsStartTime() const override { return _isStartTime; }

 private:
  int Elapsed() const { return _sumTimer - _onlineTime; }
  int Threshold() const;
  void Initialize(int onlineTime, int rewardId);
  void SetRewardID(int rewardId);
  void OnInfo(const EventObject& event);
  void OnPaid(const EventObject& event);
  void OnLevelUp();
  void OnLogin(const EventObject& event);

  int _rewardID = 0;
  int _onlineTime = 0;
  int _sumTimer = 0;
  int _onlineTimeRecord = 0;
  std::vector<int> _allTime;
  int _limitLevel = 0;
  bool _isStartTime = false;
  // A claim is on its way: asked again before its answer, the server would refuse the step that
  // the first pays.
  bool _claiming = false;
};

}  // namespace thornvale
