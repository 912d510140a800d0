#pragma once

#include <cstdint>

#include "core/system_data_module.h"
#include "player/user_data_module.h"

namespace thornvale {

// Paces the HUD's timed ad offer: the server counts the rewards taken, and the module waits the
// configured pauses before it hands the next offer to the HUD's button.
class ADDataModule : public SystemDataModule {
 public:
  void Loaded() override;
  void subscribeEvents(EventSystem& events) override;
  void ClearAllData(bool isShutDown) override;
  void handleEvent(const EventObject& event) override;

  // The button's offer was rewarded: check again after the interval.
  void AdInterval() { AdTimer(interval); }
  // The button's offer ran out, failed or was closed: check again after the delay.
  void AdDelay() { AdTimer(delay); }

  void AdTimer(float seconds);
  void OpenAdView();
  void CdTimer(int64_t endMillis);
  void OpenUI();
  static bool AdIsReady();

  float interval = 10;
  // How long the button shows an offer.
  float duration = 5;
  float delay = 5;

 private:
  void OnCountedReply(const EventObject& event, float pause);
  void OnTimerEndError(const EventObject& event);

  Injected<IUserDataModule> _user;
  int _adCount = 0;
  int timerId = 0;
  int _cdTimerId = 0;
  int _retryId = 0;
  int maxTimes = 10;
  int minLevel = 2;
};

}  // namespace thornvale
