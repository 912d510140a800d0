/*
 * Declares one module that answers for the three-day gift to several callers: its views and icon,
 * the operating hub, and the popups on entering the game. They all read the same day records,
 * table rows and visibility flag. The table rows are filled in Loaded, but the group and tag that
 * select among them come with the first list answer, so purchases and row lookups depend on that
 * answer.
 */
#pragma once

#include <vector>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/gifts/ice/ice_gift_new.h"
#include "activities/operating/operating_center.h"
#include "core/container.h"
#include "core/system_data_module.h"
#include "util/assets_entry.h"

namespace thornvale {

struct EventObject;
class ISdkService;

// The three-day first-purchase gift: day 1 is bought, days 2 and 3 then come free one day after
// the other. The server keeps each day's state; this keeps the client's copy and the countdown
// that its icon and page show.
class IceGiftNewDataModule : public SystemDataModule,
                             public IIceGiftNewImp,
                             public IOperatingCenterDataImp,
                             public IEnterGamePopupDataImpl,
                             public IEnterGamePopupParamImpl {
 public:
  void ReqBuyGift() override;
  void ReqReceiveGift(int day) override;
  // Returns the live map and not a copy, so a later Store or ClearAllData changes what the caller
  // sees.
  const OrderedMap<int, Ref<protos::iceBreakingData>>& AllIceBreakingDataDic() const override {
    return _allIceBreakingDataDic;
  }
  Ref<protos::iceBreakingData> GetGiftDataFromId(int day) const override;
  const OrderedMap<int, std::vector<Ref<IceBreakGiftNew_Data>>>& IceGiftDataDic() const override {
    return _iceGiftDataDic;
  }
  std::vector<Ref<IceBreakGiftNew_Data>> IceGiftTableData() const override;
  bool IsBuy() const override;
  bool IsShow() const override;
  bool IsReveive() const override;
  void AddTimerListener(const IceGiftTimerListener& listener) override;
  void RemoveTimerListener(const IceGiftTimerListener& listener) override;

  // Turns false with the purchase, unlike the overload below, which keeps the hub page open so
  // that the later days can be collected.
  bool IsOpen() const { return IsShow() && !IsBuy(); }
  bool IsOpen(int) const override { return IsShow(); }
  // The hub gets no red mark from here, even with a day waiting; IceGiftNewIcon counts the waiting
  // days for itself.
  bool HaveRed(int) const override { return false; }
  bool IsPopup(const Ref<EnterGame_Popup>& row) override;
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;

  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void OnLoginCallBack() override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override { ClearAllData(true); }

  // Marks the days without a record as taken, while the offer is not shown.
  void SetDefeltGiftData();
  bool GetUniqueIdentifiy() const { return HasGetReward; }
  void ReqGetAllGiftInfo();
  void DropAssets(const std::vector<AssetsEntry>& assets);
  void OpenRefreshTimer(int64_t time);
  void CloseRefreshTimer();
  void OpenTimer();
  void CloseTimer();

  bool HasGetReward = false;

 private:
  void OnGiftList(const EventObject& event);
  void OnReceived(const EventObject& event);
  void TakeShow(bool isShow, int64_t refreshTime);
  void Store(const Ref<protos::iceBreakingData>& data);
  void TellListeners();
  int LimitLevel() const;

  Injected<ISdkService> sdkServer;
  // The server's flag only; IsShow adds the level check.
  bool _isShow = false;
  OrderedMap<int, Ref<protos::iceBreakingData>> _allIceBreakingDataDic;
  OrderedMap<int, std::vector<Ref<IceBreakGiftNew_Data>>> _iceGiftDataDic;
  // The group and tag are 0 until the first list answer and at least 1 after it.
  int _iceBreakingGroupId = 0;
  int _iceBreakingTag = 0;
  int _limitLevel = 0;
  // A borrowed id, 0 for none; its timer must not be closed from here.
  int _timerId = 0;
  // This timer is the module's own: CloseRefreshTimer closes it, and 0 means none.
  int _refreshTimerId = 0;
  std::vector<IceGiftTimerListener> _timerListeners;
};

}  // namespace thornvale
