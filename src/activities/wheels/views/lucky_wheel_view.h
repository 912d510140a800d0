#pragma once

#include <deque>
#include <string>
#include <vector>

#include "activities/wheels/lucky_wheel_data_module.h"
#include "ui/base_item.h"
#include "ui/layer_bases.h"

namespace thornvale {

// One line of the lucky wheel's list of wins: who won how much of what.
class LuckyWheelRightItem : public BaseItem {
 public:
  void SetData(const std::string& name, int rewardId, bool isSelf = false, int pointColor = 0);
  // Under a slot of the list, at its place.
  void ResetParent(Handle<Node> parent);
};

// The lucky wheel: a spin takes a ticket and turns the wheel fast, then slows it onto the prize
// that the server drew; the prize pops up, and the list of wins on the right scrolls the new win
// in. The list shows everyone's notable wins, or the player's own.
class LuckyWheelViewModule : public BaseDialog {
 public:
  enum class RollState { None = 0, SpeedUp = 1, SpeedDown = 2, End = 3 };

  // Where the slow-down starts: the wheel's angle brought into the turn below zero, so that the
  // wheel goes on turning the same way.
  static float SlowDownStart(float angle);
  // The back key waits until the prize has shown.
  void OnEscape() override {
    if (_curState == RollState::None) BaseDialog::OnEscape();
  }

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLateUpdate() override;
  void handleEvent(const EventObject& event) override;
  void onClose() override;

 private:
  void InitializeRewards();
  void RefreshTabs();
  void RefreshTickets();
  void OnMainClick();
  void OnGiftClick();
  void OnTab(bool all);
  void OnSpin(const EventObject& event);
  void StartSpin();
  void ShowPrize();
  int MaxShowCount() const;
  void InitializeRightRoleList();
  void RefreshRightSelfList(const std::vector<LuckyWheelRewardData>& source);
  void StopList();
  Handle<LuckyWheelRightItem> NewLine(const LuckyWheelRewardData& win);
  void AppendOneAnimation(const LuckyWheelRewardData& win);
  void AnimationNext();
  void MoveSuccessful();

  Injected<ILuckyWheelDataModule> LuckyWheelDataModule;
  RollState _curState = RollState::None;
  // A spin asked for and not yet answered: a second tap would spend a second ticket.
  bool _spinAsked = false;
  bool _isAllTips = true;
  std::vector<Handle<Node>> _allPoints;
  std::vector<Handle<LuckyWheelRightItem>> _allRightItems;
  std::vector<Handle<Node>> _allTextArray;
  std::deque<LuckyWheelRewardData> _waitQueue;
  int _curRewardIndex = 0;
  std::vector<float> _rotateArr;
  int _rewardSumCount = 0;
  float _lastAngle = 0;
  float _allTime = 0, _tmpAngle = 0, _factor = 0, _endAngle = 0;
  int _moveTimer = 0;
  float _accelerateTime = 1, _speedUpTime = 3, _speedDownTime = 2, _rightMoveUpTime = 1;
  Handle<Node> _dynamic, _particles, _content;
};

// The lucky wheel's gift package: what it holds, how many have been bought of the limit, and its
// price.
class LuckyWheelGiftView : public BasePopup {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  void OnPay();
  Injected<ILuckyWheelDataModule> LuckyWheelDataModule;
};

}  // namespace thornvale
