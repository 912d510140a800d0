#pragma once

#include <string>

#include "activities/activity_info.h"
#include "activities/enter_game/enter_game_popup.h"
#include "activities/lottery/grid_lottery_groups.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/system_data_module.h"
#include "tables/LuckyOar.h"

namespace thornvale {

// The lucky oar's board: taken from the login and asked for again as the activity opens, paid for
// and turned through its view, the boat building's red dot refreshed with it.
class LuckyOarDataModule : public SystemDataModule,
                           public ILuckyOarDataImpl,
                           public IEnterGamePopupDataImpl {
 public:
  // The boat building of the home island, and the cards of a board.
  static constexpr int LuckyOarBuildCId = 837101;
  static constexpr int RewardBaseNum = 14;

  void SetUp() override;
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;

  int GetGroupIdByInstanceId(int instanceId) const override;
  Ref<protos::QuantBean> GetTicketBean(int instanceId) const override;
  Ref<ActivityInfo> GetActivityInfo(int instanceId, bool logError = true) const override;
  void RequestCost(int groupId) override;
  void RequestUse(int groupId, int gridIndex) override;
  int GetRed(const std::string& sid, int instanceId) const override;
  int GetPayGiftNum(int, int) const override { return GetCurItemNum(); }
  void SetPayGiftNum(int stageId, int instanceId) override;
  bool CanSkipGift(int instanceId) const override;
  bool IsUnlock() const override;
  bool IsRunning(int instanceId) const override;
  bool IsActivityOpenAndLevelEnough() const override;
  bool IsInstanceInclude(int instanceId) const override;
  int GetLuckyOarActivityUnlockLevel() const override;
  void RefreshLuckyOarData(Ref<protos::TryGetQuantData_S> data) override;
  Ref<protos::QuantBean> GetCurLuckyOarData() const override { return curLuckyOarBean; }
  void SetCurLuckyOarData(Ref<protos::QuantBean> bean) override;
  void RequestQuantBeanServerData() override;
  int GetCurItemNum() const override;
  int GetCostItemNum() const override;
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsActivityOpenAndLevelEnough(); }

  static void CloseView();

 private:
  // The current group's row, warned about with the text given when it or its price is missing.
  Ref<LuckyOar_Data> PricedRow(std::string_view missingLog) const;
  void LogConfiguredGroup(std::string_view pattern, int instanceId) const;
  void OnEnterFarm(const EventObject& event);
  void OnStateChange(const EventObject& event);
  void OnData(const EventObject& event);
  void OnUse(const EventObject& event);
  void OnCost(const EventObject& event);

  GridLotteryGroups<LuckyOar_Data> _ticketDataDic;
  Ref<protos::QuantBean> curLuckyOarBean;
  bool isEnterFrame = false;
};

}  // namespace thornvale
