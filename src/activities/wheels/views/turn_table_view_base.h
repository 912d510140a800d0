#pragma once

#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/wheels/views/turn_table_group_panel.h"
#include "services/sound/sound_service_extension.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace thornvale {

class TurnTablePointer;

// What both prize wheels do alike: a spin runs from the tap until its prizes have flown, the
// pointer lands on the cell of the last grid that the server named, a tap while it turns lands it
// at once, and score items fly to the ranking button while the rest flies from the prize cell.
class TurnTableViewBase : public BasePopup,
                          public IOperatingCenterSubview,
                          public ISpinningWheelView {
 public:
  bool OnCloseBtn(Callback<>) override { return !_isRunning; }
  bool IsBusying() const override { return _isRunning; }
  bool OnBgClick() override { return !_isRunning; }
  // The back key waits, as the close button does, until the prizes have flown.
  void OnEscape() override {
    if (!_isRunning) BasePopup::OnEscape();
  }
  bool IsSpinning() const override { return _isRunning; }
  void TurnEndSetCallBack(Callback<> callback) override { endcallback = std::move(callback); }
  // Ends a spin whose request failed or went unanswered.
  void TurnError();

 protected:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  // The gift offers of the grid gift change the prices and the store's dot.
  void handleEvent(const EventObject& event) override;
  void onClose() override;

  // The spin buttons show exactly while no spin runs.
  virtual void SetRunning(bool running);
  virtual void SetButton(bool enabled) = 0;
  // The figure and the particles while the pointer turns, and what is shown again after.
  virtual void ShowTurning(bool turning) = 0;
  // The photo-card packs to show after the prizes.
  virtual int PacksToShow() const = 0;
  virtual void AfterLanding() {}
  // The prices of the spin buttons.
  virtual void RefreshPray() = 0;
  // The activity type of the grid gift that the store button opens.
  virtual int StoreGridType() const = 0;
  // The store button's dot follows the grid gift that the button opens.
  void GetRedNum();

  // Binds the pointer, the cells' parent and the score icon, found under the view.
  void BindWheel();
  void StartSound();
  void StopSound();
  void StopRunning();
  // The grids of the answer that the wheel shows; the pointer goes to the last one.
  void TakeWon(const std::vector<int>& gridIds);
  void StartRotateLoop();
  void OnQuicklyBtnClick();
  // The ranking of today, in place of the wheel.
  void OnRankingBtnClick();

  std::vector<Ref<TurnTable_Grid>> _turnTableGrids;
  std::vector<Ref<TurnTable_Grid>> _rewardGrids;
  int _rewardIndex = 0;
  bool _isRunning = false;
  bool _isClosing = false;
  Callback<> endcallback;
  Handle<TurnTablePointer> _pointer;
  Handle<Node> _reward, _centerScore;

 private:
  Task<> PlaySound();
  void Successful();

  SoundId soundentityID;
};

}  // namespace thornvale
