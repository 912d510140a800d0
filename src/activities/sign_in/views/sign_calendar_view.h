#pragma once

#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/sign_in/views/sign_stage_reward_bar.h"
#include "protos/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class ActionGroup;
class SignDataModule;
class SignDayCell;

// A sign-in calendar: seven days, the countdown to the next day, the stage track, a hint at the
// claimable day, and the claim's animation once the server has granted it.
class SignCalendarView : public BaseDialog,
                         public ISignStageRewardViewModule,
                         public IOperatingCenterSubview {
 public:
  static constexpr float IntervalDefault = 4.5f;

  Handle<Node> Item(const std::string& name) const override { return GetDict(name); }
  bool OnCloseBtn(Callback<> onClose) override;
  bool IsBusying() const override { return _flying; }
  // Its own close button asks as a host's would: a claimable day is claimed before it closes.
  bool OnBgClick() override;
  void ResetFlying() { _flying = false; }
  void RefreshUI();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void onClose() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  // Whether the module's calendar is this view's kind.
  virtual bool ShowsCalendar() const = 0;
  virtual void AddCell(Handle<Node> day) = 0;
  virtual void BeforeRefresh() {}
  virtual void AfterFill() {}
  virtual void MarkClaimable(int /*cell*/, const Ref<protos::SignInGridData>& /*day*/) {}

  Injected<SignDataModule> _dataModule;
  std::vector<Handle<SignDayCell>> _signItemLst;

 private:
  static bool CollectionHidden();
  void PlayOpen();
  void LoopTimer();
  void CloseTimer();
  void ShowHint();
  void OnClaimed(const EventObject& event);
  void PlayAnim(const protos::TrySendRewardWithSign_S& reply);
  struct ClaimFlight;
  struct ClaimTimes;
  void PlayAction(Ref<protos::TrySendRewardWithSign_S> reply, int index);
  ClaimFlight AimFlight(int index) const;
  void DressFlight(ClaimFlight& flight, const protos::TrySendRewardWithSign_S& reply) const;
  void CountDays(ClaimFlight& flight) const;
  void TakeOff(ClaimFlight& flight) const;
  ClaimTimes ReadClaimTimes() const;
  void QueueRewardFlight(const ClaimFlight& flight, const ClaimTimes& times);
  void QueueTrackFill(const ClaimFlight& flight, const ClaimTimes& times);
  void QueueStageFlight(const ClaimFlight& flight, const ClaimTimes& times);
  void EndAction();
  float Tuning(std::string_view key, float fallback) const;

  Handle<Node> _timerObj;
  Handle<SignStageRewardBar> _stageRewardBar;
  Ref<thornvale::ActionGroup> _actionGroup;
  bool _flying = false;
  Callback<> _onClose;
  int _timerId = 0;
  float _interval = IntervalDefault;
};

// The seven-day calendar.
class SignView final : public SignCalendarView {
 protected:
  bool ShowsCalendar() const override;
  void AddCell(Handle<Node> day) override;
  void BeforeRefresh() override;
  void MarkClaimable(int cell, const Ref<protos::SignInGridData>& day) override;
  void InitUI() override;

 private:
  Handle<Node> _lvEff;
  Handle<Node> _lv7Eff;
  Handle<Node> _tempObj;
};

// The newbie calendar.
class SignTyroView final : public SignCalendarView {
 protected:
  bool ShowsCalendar() const override;
  void AddCell(Handle<Node> day) override;
  void AfterFill() override;
  void InitUI() override;

 private:
  Handle<Node> _titleTxt;
};

}  // namespace thornvale
