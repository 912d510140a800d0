#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "core/system_data_module.h"
#include "protos/fwd.h"
#include "tables/fwd.h"
#include "util/assets_entry.h"

namespace thornvale {

// One live offer of a currency: its row's key and its end.
using DirectionGiftInfo = protos::DirectionalGiftData;

// Offers that the server grants for a while when the player runs short of a currency.
class IDirectionGiftImp {
 public:
  virtual ~IDirectionGiftImp() = default;

  virtual Ref<DirectionalGiftBag_Data> GetTalbleData(int key) const = 0;
  // The timer that ends a live gift, or 0.
  virtual int GetDirectionGiftTimeDic(int key) const = 0;
  virtual const std::vector<Ref<DirectionGiftInfo>>& DirectionGiftLst() const = 0;
  virtual void ReqBuy(int key) = 0;
  // The timer of the live gift that ends last, or 0.
  virtual int GetShortGiftTimer() const = 0;
  virtual bool IsReqBuy() const = 0;
  virtual void SaveTirggerCDData() = 0;
  // None when no gift of that currency is live.
  virtual Ref<DirectionGiftInfo> FindDirectionGift(CurrencyType currency) const = 0;
  // Calls back once the server has answered; never when nothing is asked.
  virtual void TriggerDirectionGift(CurrencyType currency, Callback<> callback) = 0;
};

class DirectionGiftDataModule : public SystemDataModule, public IDirectionGiftImp {
 public:
  Ref<DirectionalGiftBag_Data> GetTalbleData(int key) const override;
  int GetDirectionGiftTimeDic(int key) const override;
  const std::vector<Ref<DirectionGiftInfo>>& DirectionGiftLst() const override {
    return _directionGiftLst;
  }
  void ReqBuy(int key) override;
  int GetShortGiftTimer() const override;
  bool IsReqBuy() const override { return _isReqBuy; }
  void SaveTirggerCDData() override;
  Ref<DirectionGiftInfo> FindDirectionGift(CurrencyType currency) const override;
  void TriggerDirectionGift(CurrencyType currency, Callback<> callback) override;

  // Opens the operating center on the integral activity when that is open; else, unless `isFront`,
  // the elf temple.
  void ShowIntegralActivityView(bool isFront);
  // The chain of offers after the login goes on to the prosperity fund, when that is offered.
  void ShowProsperityFund();
  // The blind box that waited for the view in front to close, while it is on sale.
  void ShowBlindBoxView();
  // The chain waits for the currency-to-score view to close before the prosperity fund.
  bool IsWaitProsperityFund = false;
  bool IsWaitShowBlindBoxView = false;
  int LoginCount = 0;
  bool HasPlayParticalByClose = false;
  // Until some module has handled the first entry into the farm.
  bool IsFirstEnterGame = true;

  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool) override;
  void ShutDown() override { _isReqBuy = false; }

 private:
  void OnLogin(const EventObject& event);
  void OnGifts(const EventObject& event);
  void SetGifts(const std::vector<Ref<DirectionGiftInfo>>& gifts);
  void StartTimer(const Ref<DirectionGiftInfo>& gift);
  void OnGiftEnded(const Payload& gift);
  bool IsCanReqTrigger(CurrencyType currency) const;
  void LoadTriggerCDData();
  void SetLoginCount();

  std::vector<Ref<DirectionGiftInfo>> _directionGiftLst;
  std::map<int, int> _directionGiftTimeDic;
  std::map<int, int64_t> _directionGiftTiggerCDDic, _directionGiftTiggerCDDic2;
  int64_t _triggerCD = 0;
  bool _isReqBuy = false;
};

// Opens "DirectionGiftView", with `gift` as its argument when `asArgument`, and turns it to `gift`.
void OpenDirectionGiftViewAt(const Ref<DirectionGiftInfo>& gift, bool asArgument);

}  // namespace thornvale
