#pragma once

#include <map>
#include <vector>

#include "activities/operating/operating_center.h"
#include "activities/operating/operating_gift.h"
#include "core/container.h"
#include "core/system_data_module.h"

namespace protos {
struct MonthActivityInfo;
}

namespace thornvale {

class IBuffDataModule;
class ISdkService;

// One monthly offer as the server sent it, with the timer that ends it.
class OperatingGiftData : public RefCounted {
 public:
  explicit OperatingGiftData(Ref<protos::MonthActivityInfo> info);

  const Ref<protos::MonthActivityInfo>& MonthActivityInfo() const { return _monthActivityInfo; }
  int TimeID() const { return _timeID; }
  bool HasRed() const { return IsRed({}) > 0; }
  // One dot on each day on which the page was not yet opened, once it was opened at all.
  int IsRed(const std::string& sid) const;
  void ReqBuy(int sort, Callback<> callBack);
  Ref<protos::MonthActivityGift> GetMonthActivityGift(int sort) const;
  // Ends its timer and drops the record; a newer offer of its kind takes over its red count.
  void Dispose();

 private:
  void SetTimer();
  void StartTimer(int seconds);
  void OnBought(Callback<> callBack);

  Ref<protos::MonthActivityInfo> _monthActivityInfo;
  int _timeID = 0;
};

// The monthly buff gifts, which the hub hosts and whose buffs the farm screens show.
class OperatingGiftDataModule : public SystemDataModule,
                                public IOperatingGiftImp,
                                public IOperatingCenterDataImp {
 public:
  void ReqBuy(MonthActivityType type, int sort) override;
  Ref<protos::MonthActivityGift> GetMonthActivity(MonthActivityType type, int sort) const override;
  int TimeID(int params) const override;
  int GetBuffID(MonthActivityType type) const override;
  std::optional<int> TryGetBuffID(MonthActivityType type) const override;
  int GetBuffTimeId(MonthActivityType type) const override;

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return IsRed(); }

  bool IsRed() const;
  void SetMonthActivityInfo(const std::vector<Ref<protos::MonthActivityInfo>>& list);
  // Offers come in every reply to the request, which the module sends at login.
  void ReqInfo() {}

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { Clear(); }

 private:
  void Clear();
  Ref<OperatingGiftData> Offer(MonthActivityType type) const;

  Injected<ISdkService> SdkService;
  Injected<IBuffDataModule> BuffDataModule;
  bool _isPaying = false;
  std::map<int, Ref<OperatingGiftData>> _monthActivityInfoDic;
};

namespace OperatingGiftDays {
// The server's date as one number, so that no two days read alike.
int Today();
std::string OpenDayKey(int monthActivityType);
}  // namespace OperatingGiftDays

}  // namespace thornvale
