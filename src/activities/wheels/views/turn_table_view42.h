#pragma once

#include <string>

#include "activities/wheels/turn_table_data_module42.h"
#include "activities/wheels/views/turn_table_view_base.h"

namespace thornvale {

// The diamond wheel: one spin or ten at the prices of its row, the grids won flying from the last
// one's cell, and the strip of its ranking's rewards.
class TurnTableView42 : public TurnTableViewBase {
 protected:
  void InitUI() override;
  void onOpen(const Payload& arg) override;
  void handleEvent(const EventObject& event) override;
  void onClose() override;
  void SetRunning(bool running) override;
  void SetButton(bool enabled) override;
  void ShowTurning(bool turning) override;
  int PacksToShow() const override { return 0; }
  int StoreGridType() const override;

 private:
  void InitializeRewards();
  void RefreshPray() override;
  void FillPrice(Handle<Node> button, TurnTableTenEnum count);
  void OnStartBtnClick(TurnTableTenEnum count);
  void OnStoreBtnClick();
  void OnDraw(const EventObject& event);

  Injected<ITurnTableDataModule42> TurnTableDataModule;
  Ref<TurnTable_Data> _turnTableData;
  int _groupId = 0;
  Handle<TimeLimitActivityGroupPanel_TurnTable42> _progressRoot;
};

}  // namespace thornvale
