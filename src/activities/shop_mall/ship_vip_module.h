#pragma once

#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/shop_mall/ship_vip_data.h"
#include "core/container.h"
#include "core/system_data_module.h"

namespace thornvale {

class ISdkService;
class IUserDataModule;

// The ship VIP as the server reports it, and its purchase in the store.
class ShipVipModule : public SystemDataModule, public IShipVipData, public IOperatingCenterDataImp {
 public:
  void Loaded() override;
  void ShutDown() override { ClearFlags(); }
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  bool HasUnlock() const override;
  bool HasMonthCard() const override { return _hasMonthCard; }
  Ref<protos::MonthCardData> GetMonthCardData() const override { return _goldCard1Data; }
  void ReqGetMonthCardData() override;
  void ReqGetMonthCardReward(int mcType) override;
  void ReqBuyMonthCard(int mcType) override;

  // The hub lists the card while it is on sale: unlocked, not held, and no paid order buff runs.
  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return false; }

 private:
  void TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards);
  void OnCards(const EventObject& eventObject);
  void OnReward(const EventObject& eventObject);
  void OnLogin(const EventObject& eventObject);
  void OnZeroRefresh();
  void OnBought(int mcType, int durationDays);
  void RefreshReds() const;
  void ClearFlags();

  Injected<ISdkService> SdkService;
  Injected<IUserDataModule> _user;
  bool _hasMonthCard = false;
  Ref<protos::MonthCardData> _goldCard1Data;
  bool _isPaying = false;
};

}  // namespace thornvale
