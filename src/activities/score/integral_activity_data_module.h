#pragma once

#include <string>

#include "activities/enter_game/enter_game_popup.h"
#include "activities/operating/operating_center.h"
#include "core/system_data_module.h"
#include "engine/base/ordered_map.h"

namespace thornvale {

struct EventObject;

// The points exchange's requests, as its page reaches them.
class IntegralActivityImpl {
 public:
  virtual ~IntegralActivityImpl() = default;
  virtual void GetExchangeData(int activityType) = 0;
  // One exchange in flight at a time.
  virtual void TryExchangeItem(int activityType, int exchangeID) = 0;
};

// An offer of the exchange: how often it was taken, and whether it can be now.
struct ExchangeData {
  int Num = 0;
  bool IsCanExchange = false;
  bool IsExchangeEnd = false;
};

// The points exchange: offers bought with points, each as often as its row allows.
class IntegralActivityDataModule : public SystemDataModule,
                                   public IntegralActivityImpl,
                                   public IOperatingCenterDataImp,
                                   public IEnterGamePopupDataImpl,
                                   public IEnterGamePopupParamImpl {
 public:
  void Loaded() override;
  void ShutDown() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;

  bool IsOpen(int param) const override;
  bool HaveRed(int) const override { return IsRed("") == 1; }
  bool IsPopup(const Ref<EnterGame_Popup>&) override { return IsOpen(-1); }
  Payload GetPopupParam(const Ref<EnterGame_Popup>& row) override;
  void GetExchangeData(int activityType) override;
  void TryExchangeItem(int activityType, int exchangeID) override;
  int IsRed(const std::string&) const;
  // The points held.
  static int Points();
  // The state of an offer of its row's id, taken `num` times.
  static ExchangeData StateOf(int exchangeId, int num);

  // By offer id, in the order of the page's cells.
  OrderedMap<int, ExchangeData> ExchangeDataDic;

 private:
  void OnOffers(const EventObject& event);
  void OnExchanged(const EventObject& event);
  void OnPointsChanged(const EventObject& event);

  bool _isCanClick = true;
};

}  // namespace thornvale
