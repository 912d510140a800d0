#pragma once

#include <cstdint>
#include <string>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "core/system_data_module.h"
#include "tables/LotteryTicket.h"

namespace thornvale {

struct EventObject;

// The lottery ticket's board: asked for once the farm is entered, paid for and opened through the
// view, its red count refreshed with each new board.
class LotteryTicketDataModule : public SystemDataModule,
                                public ILotteryTicketDataImpl,
                                public IEnterGamePopupDataImpl {
 public:
  void SetUp() override;
  void subscribeEvents(EventSystem& events) override;
  void unSubscribeEvents(EventSystem& events) override;

  int GetGroupIdByInstanceId(int instanceId) const override;
  Ref<protos::LotteryTicketBean> GetTicketBean(int) const override { return mLotteryTicketBean; }
  Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError = true) const override;
  bool IsInstanceInclude(int instanceId) const override;
  bool IsActivityOpenAndLevelEnough() const override;
  void RequestCost(int groupId) override;
  void RequestUse(int groupId, int gridIndex) override;
  int GetRed(const std::string& sid, int instanceId) const override;
  int GetPayGiftNum(int stageId, int instanceId) const override;
  void SetPayGiftNum(int stageId, int instanceId) override;
  bool CanSkipGift(int instanceId) const override;
  bool IsUnlock() const override { return false; }
  bool IsRunning(int instanceId) const override;
  std::string EnterIcon(int instanceId) const override;
  // Never among the popups after a login.
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return false; }

  static void CloseView();
  // The key under which the tickets held are noted for a batch and stage.
  static std::string PayGiftKey(int batch, int stageId);

 private:
  void RequestServerData();
  void RequestIfOpen();
  Ref<LotteryTicket_Data> CurrentRow() const;
  void OnEnterFarm(const EventObject& event);
  void OnStateEvent(const EventObject& event);
  void OnData(const EventObject& event);
  void OnCost(const EventObject& event);
  void OnUse(const EventObject& event);
  void OnLotteryTicketChangeState(ActivityState state);

  Ref<protos::LotteryTicketBean> mLotteryTicketBean;
  GridLotteryGroups<LotteryTicket_Data> _ticketDataDic;
  bool isEnterFrame = false;
  int64_t lastPostTime = 0;
};

}  // namespace thornvale
