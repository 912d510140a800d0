#pragma once

#include "core/singleton.h"
#include "core/storage_service.h"

namespace thornvale {

// Paces the diamond offer of the top bar: a few a day, never two within the cool-down.
class MainDmController : public Singleton<MainDmController> {
 public:
  MainDmController();

  // Shows the offer when today's count, the player's level and the cool-down allow.
  void TryTriggerDmGift();
  // A new day of the month starts the count again.
  void JudgeTimer();
  void ShowUI();
  void SetShowCdTimer();
  void Dispose();

 private:
  void CountShown();

  Injected<IStorageService> StorageServer;
  int _curShowNum = 0;
  int _limitLevel = 0;
  int _maxShowNum = 0;
  int _showCd = 0;
  bool _canShowCd = true;
  int flag = 0;
  int _retryID = 0;
};

}  // namespace thornvale
