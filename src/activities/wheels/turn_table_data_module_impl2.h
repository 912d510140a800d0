#pragma once

#include <map>
#include <string>
#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "activities/wheels/turn_table_data_module2.h"
#include "core/system_data_module.h"

namespace thornvale {

// The wheel of escalating costs (activity 24): the server's state from the login, the wheel's
// opening, each spin and each stage refresh, with the countdowns to the next free turn and to the
// wheel's end. It alone answers the wheel store's purchases, so that one tap buys once.
class TurnTableDataModuleImpl2 : public SystemDataModule,
                                 public ITurnTableDataModule2,
                                 public IOperatingCenterDataImp,
                                 public IEnterGamePopupDataImpl {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  Ref<protos::TurnTableDataBean> turnTableDataBean() const override { return _bean; }
  bool HasTurn() const override;
  bool IsFree() const override { return false; }
  int TurnTableTimer() const override { return _timer; }
  bool IsOpen() const override;
  bool IsOpenGroup(int groupId) const override;
  int TurnTableClock() const override { return _clock; }
  bool Turn(const Ref<protos::TurnTableDataBean>& bean, TurnTableTurnType type) override;
  void OpenTurnTableView(TurnTableEnterType enterType) override;
  void RequestTurnTableData() override;
  int NextFreeRemainTime() const override;
  Ref<LimitTimeActivity_LimitTime> GetLimitTime() const override;
  Ref<TurnTable_Data> GetData(int groupId) const override;
  const std::vector<Ref<TurnTable_Grid>>* GetGridList(int groupId, int stageId) const override;
  Ref<ActivityInfo> GetActivityInfo() override;
  Ref<TurnTable_Grid> GetGrid(const Ref<protos::TurnTableDataBean>& bean) const override;
  AssetsEntry GetAsset(const Ref<protos::TurnTableDataBean>& bean, int& gridCount) const override;
  bool GetIsUnlock(int activityType) const override;
  void CloseTurnTableView() override;
  void OpenGridGiftView() override;

  bool IsOpen(int) const override { return IsOpen(); }
  bool HaveRed(int) const override;
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  // Whether the player holds the price of that spin.
  bool Enough(const Ref<protos::TurnTableDataBean>& bean, TurnTableTurnType type) const;
  // Takes the server's state whole.
  void SetTurnTableData(const Ref<protos::TurnTableDataBean>& bean);
  // The wheel's gift packs, in place of the wheel.
  void SkipToGift();

 private:
  // The grids of a stage in wheel order.
  std::vector<Ref<TurnTable_Grid>> InWheelOrder(const protos::TurnTableDataBean& bean) const;
  void OpenTimer(int& id, int64_t untilMs);
  void CloseTimers();
  void OnActivities(const EventObject& event);
  void OnRefresh(const EventObject& event);
  void OnState(const EventObject& event);
  void OnLogin(const EventObject& event);
  void OnStoreBuy(const EventObject& event);
  void OnStoreDiamondBuy(const EventObject& event);
  void OnOpened(const Ref<protos::GetTurnTableInformation_S>& reply);

  Ref<protos::TurnTableDataBean> _bean;
  Ref<TurnTable_Data> turnTableData;
  Ref<ActivityInfo> _activityInfo;
  std::map<int, std::map<int, std::vector<Ref<TurnTable_Grid>>>> turnTableGrids;
  int _timer = 0;
  int _clock = 0;
  // When the last opening asked for the wheel's state, in the device's real seconds.
  static constexpr double kNeverAsked = -1e9;
  static constexpr double kOpeningWaitSeconds = 3;
  double _openingAskedAt = kNeverAsked;
};

}  // namespace thornvale
