#pragma once

#include <cstdint>

#include "core/system_data_module.h"

namespace thornvale {

// Follows the server's daily refresh: shortly after each, it asks for the next and then raises
// ZeroRefreshData.
class ZeroRefreshDataModule : public SystemDataModule {
 public:
  void subscribeEvents(EventSystem&) override;
  void ClearAllData(bool isShutDown) override;

  int ZeroTimerID() const { return _timerId; }
  // Seconds until the next refresh is asked for.
  int zeroTime() const;

  void StartZeroTimer(int64_t refreshTime);
  static void ReqZeroTimer();

  // The next refresh in server Unix milliseconds; 0 until it is known.
  int64_t zeroTimer = 0;

 private:
  void OnLogin(const EventObject& event);
  void OnRefreshTime(const EventObject& event);
  void FollowServerClock(const EventObject& event);

  int _timerId = 0;
};

}  // namespace thornvale
