#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "activities/wheels/views/turn_table_group_panel.h"
#include "protos/fwd.h"
#include "services/sound/sound_service_extension.h"
#include "tables/fwd.h"
#include "ui/layer_bases.h"

namespace engine {
class Tween;
}

namespace thornvale {

// The wheel of escalating costs: a ring of prize cells, a pointer that spins onto the cell that
// the server drew, the spin buttons with their prices, and the store and ranking buttons. A spin
// runs from the tap until its prizes have flown; a tap while the pointer turns lands it at once.
class TurnTableView2 : public BasePopup, public IOperatingCenterSubview, public ISpinningWheelView {
 public:
  bool OnCloseBtn(Callback<> onClose) override;
  bool IsBusying() const override { return _isRunning; }
  bool OnBgClick() override { return !_isRunning; }
  bool IsSpinning() const override { return _isRunning; }
  void TurnEndSetCallBack(Callback<> callback) override { endcallback = std::move(callback); }
  // Ends a spin whose request failed or went unanswered.
  void TurnError();

 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void handleEvent(const EventObject& event) override;
  void onClose() override;

 private:
  void SetData();
  void LoadPart(const std::string& holderName, const std::string& column);
  void InitializeRewards();
  void DrawCell(int index, const Ref<TurnTable_Grid>& grid);
  void OpenTips(Handle<Node> button, const Ref<TurnTable_Grid>& grid);
  void RefreshPray();
  void FillPrice(Handle<Node> button, const std::string& colour, AssetsEntry price, int discount);
  void RefreshFree();
  void RefreshTimer();
  void SetRunning(bool running);
  void SetButton(bool enabled);
  void GetRedNum();
  void ShowStoreFirstTime();
  void ShowProgressPanel();

  void OnStartBtnClick(TurnTableTurnType type);
  void OnStoreBtnClick();
  void OnRefreshBtnClick();
  void OnRankingBtnClick();
  void OnBackBtnClick();
  void OnTurn(const EventObject& event);
  void OnRefreshed(const EventObject& event);
  void OnInformation(const EventObject& event);
  Task<> StartSound();
  void StopSound();
  void StartRotateLoop();
  void WindUp();
  void Steady();
  void Land();
  void Shake(int times, float seconds);
  void StopShake();
  float RandomStop() const;
  void OnQuicklyBtnClick();
  void Successful();
  void OpenReward();
  void StopRunning();

  Injected<ITurnTableDataModule2> TurnTableDataModule;
  Ref<protos::TurnTableDataBean> _turnTableDataBean;
  Ref<TurnTable_Data> _turnTableData;
  std::vector<Ref<TurnTable_Grid>> _turnTableGrids;
  std::vector<Ref<TurnTable_Grid>> _rewardGrids;
  std::vector<float> _rotateArr;
  float _lastAngle = 0;
  int _rewardIndex = 0;
  int _groupId = 0;
  int _stageId = 0;
  bool _isRunning = false;
  bool _isLooping = false;
  bool _isClosing = false;
  SoundId soundentityID;
  Ref<engine::Tween> _tweenRotate;
  Ref<engine::Tween> _tweenShake;
  Ref<engine::Tween> tween;  // The guard against an answer that never comes.
  Callback<> endcallback;

  Handle<TimeLimitActivityGroupPanel_TurnTable> _progressRoot;
  Handle<Node> _particleRoot, _zhuanpan, _reward, _dynamic, _cursor, _centerScore;
};

}  // namespace thornvale
