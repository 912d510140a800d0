#pragma once

#include <optional>
#include <string>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/warehouse_card/ware_house_free_dom.h"
#include "core/container.h"
#include "core/system_data_module.h"
#include "farm/warehouse/warehouse_gift_data.h"
#include "farm/warehouse/warehouse_room.h"

namespace protos {
struct MonthCardData;
}

namespace thornvale {

class ISdkService;
class IShipVipData;

enum class WareHouseCardType { THIRTY = 3, NINETY = 4 };

// The privilege card that lifts the warehouse's limit while it has days left, and the window in
// which its page also sells the paid warehouse's gifts.
class WareHouseFreeDomDataModule : public SystemDataModule,
                                   public IWareHouseFreeDomImpl,
                                   public IOperatingCenterDataImp {
 public:
  static constexpr int showTime = 1800;

  void SetUp() override { RefreshRed(); }
  void subscribeEvents(EventSystem& events) override;

  void ReqBuyWareHouseCard(int cardType) override;
  void OpenWareHouseGiftView(int giftType) override;
  bool IsOpen(int param) const override;
  bool IsOpen() const { return IsOpen(0); }
  // The player's level from which the card is sold.
  int OpenLevel() const;
  bool HaveRed(int param) const override { return GetRed("") > 0; }

  int GetRed(const std::string& sid) const;
  // Days the card has left; the warehouse has no limit while there is one.
  int CountDownDays() const { return _countDownDays; }
  int GetCountDownDays() const { return _countDownDays; }
  bool IsMax() const { return _countDownDays > 0; }
  int GetWareHouseLimit() const;
  WarehouseLimits GetWareHouseLimits() const;
  int GetFreeNum() const;

  // The gift window: -1 before any, else the seconds it has left.
  static int hasCountDownTime();
  void SaveCountDownTime();
  void RefreshRed();

  // The gift that the next opening of the page shows.
  std::optional<WarehouseGiftData> openData;

 private:
  void TakeCards(const std::vector<Ref<protos::MonthCardData>>& cards);
  static void RefreshReds();

  Injected<IShipVipData> _monthCardDataModule;
  Injected<ISdkService> SdkService;
  int _countDownDays = 0;
};

}  // namespace thornvale
