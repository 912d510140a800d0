#pragma once

#include <cstdint>

#include "core/system_data_module.h"
#include "player/user_data_module.h"
#include "protos/gift.h"

namespace thornvale {

// The timed energy offer of the top bar. The server tells whether one is due and when to ask next;
// the offer opens only while the player is short of energy.
class MainPurchDataModule : public SystemDataModule {
 public:
  // Asks whether an energy offer is due, or waits until the server said to ask.
  void ReqShowView();
  int CurGiftID() const { return _curGiftID; }

  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void ShutDown() override;

  // The reply to the ask.
  void handleEvent(const EventObject& event) override;
  void OnShowView(const protos::ShowViGift_S& reply);
  void OpenUI();

  // Whether the player has less energy than the timed offers wait for.
  static bool IsShortOfEnergy();

 private:
  void OnCurrencyChanged(const EventObject& event);
  void Ask();
  void AskWhenStillShort();

  Injected<IUserDataModule> UserDataService;
  int64_t _timer = 0;
  int _timerID = 0;
  int _retryID = 0;
  int _curGiftID = 0;
  bool _isReq = false;
  // The diamonds held at the last change, so that a spend is told from a gain.
  int _lastDiamonds = 0;
};

}  // namespace thornvale
