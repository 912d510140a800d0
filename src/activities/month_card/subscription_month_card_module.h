#pragma once

#include "activities/enter_game/enter_game_popup.h"
#include "activities/month_card/month_card.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/system_data_module.h"
#include "tables/fwd.h"

namespace thornvale {

class ISdkService;
class IUserDataModule;

// The subscription card, which the store renews each month and which pays a gift each day.
class ISubScriptionMonthCard : public IMonthCardImp {};

// The subscription card as the server reports it: its state, its price tier, the purchase and the
// daily claim.
class SubScriptionMonthCardModule : public SystemDataModule,
                                    public ISubScriptionMonthCard,
                                    public IOperatingCenterDataImp,
                                    public IEnterGamePopupDataImpl {
 public:
  // What the record's `subState` tells.
  enum SubState { kNeverSubscribed = 0, kSubscribed = 1, kRenewed = 2, kLapsed = 3 };

  void ShutDown() override { ClearFlags(); }
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  bool HasMonthCard() const override { return _hasMonthCard; }
  Ref<protos::MonthCardData> GetMonthCardData(int) const override { return _subCardData; }
  void ReqGetMonthCardData() override;
  void ReqGetMonthCardReward(int mcType) override;
  void ReqBuyMonthCard(int mcType) override;

  // Listed from the unlock level on, whatever the card's state.
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return RedNum() > 0; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;

  int RedNum() const;
  int AllDays() const;
  bool IsCanGet() const;
  bool HasAlreadyGetGift() const;
  // The table row of a kind; for the subscription, the row of the record's price tier.
  Ref<MonthlyPass_Data> GetConfigByMonthCardType(int monthCardType) const;
  // The page was seen: its dot stays off until the next daily reset.
  void SaveRed() const;
  // The stored end of the dot's rest, or -1 once that has passed.
  int CleanRed() const;
  void CleanPlay() { _isPaying = false; }
  void SetShowIcon(bool isShow) { HasShowMailIcon = isShow; }
  Ref<protos::MonthCardData> subCardData() const { return _subCardData; }

  bool HasShowMailIcon = false;

 private:
  void TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards);
  void OnCards(const EventObject& eventObject);
  void OnReward(const EventObject& eventObject);
  void OnLogin(const EventObject& eventObject);
  void OnZeroRefresh();
  bool LevelReached() const;
  bool GiftWaits() const;
  void Refresh() const;
  void ClearFlags();

  Injected<ISdkService> SdkService;
  Injected<IUserDataModule> _user;
  bool _hasMonthCard = false;
  Ref<protos::MonthCardData> _subCardData;
  bool _isPaying = false;
};

}  // namespace thornvale
