#pragma once

#include <string>
#include <vector>

#include "activities/wheels/turn_table_data_module2.h"
#include "activities/wheels/views/turn_table_view_base.h"
#include "protos/fwd.h"
#include "tables/fwd.h"

namespace engine {
class Tween;
}

namespace thornvale {

// The wheel of escalating costs: a ring of prize cells, a pointer that spins onto the cell that
// the server drew, the spin buttons with their prices, the store and ranking buttons, and the
// strip of its ranking's rewards.
class TurnTableView2 : public TurnTableViewBase {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void handleEvent(const EventObject& event) override;
  void onClose() override;
  void SetRunning(bool running) override;
  void SetButton(bool enabled) override;
  void ShowTurning(bool turning) override;
  int PacksToShow() const override { return static_cast<int>(_rewardGrids.size()); }
  int StoreGridType() const override;
  void AfterLanding() override;

 private:
  void SetData();
  void LoadPart(const std::string& holderName, const std::string& column);
  void InitializeRewards();
  void DrawCell(int index, const Ref<TurnTable_Grid>& grid);
  void OpenTips(Handle<Node> button, const Ref<TurnTable_Grid>& grid);
  void RefreshPray() override;
  void FillPrice(Handle<Node> button, const std::string& colour, AssetsEntry price, int discount);
  void RefreshFree();
  void RefreshTimer();
  void ShowStoreFirstTime();
  void ShowProgressPanel();

  void OnStartBtnClick(TurnTableTurnType type);
  void OnStoreBtnClick();
  void OnRefreshBtnClick();
  void OnBackBtnClick();
  void OnTurn(const EventObject& event);
  void OnRefreshed(const EventObject& event);
  void OnInformation(const EventObject& event);
  void OpenReward();

  Injected<ITurnTableDataModule2> TurnTableDataModule;
  Ref<protos::TurnTableDataBean> _turnTableDataBean;
  Ref<TurnTable_Data> _turnTableData;
  int _groupId = 0;
  int _stageId = 0;
  Ref<engine::Tween> tween;  // The guard against an answer that never comes.
  Handle<TimeLimitActivityGroupPanel_TurnTable> _progressRoot;
  Handle<Node> _particleRoot, _zhuanpan;
};

}  // namespace thornvale
