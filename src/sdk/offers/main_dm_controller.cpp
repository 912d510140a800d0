/*
 * Decides when the diamond offer may open and keeps its daily count in user storage.
 * TryTriggerDmGift refreshes the day and checks count, level and cool-down; ShowUI then opens the
 * view, or tries again each second while another offer is up. Only an actual opening is counted
 * and starts the cool-down.
 */
#include "sdk/offers/main_dm_controller.h"

#include "config/common_cfg.h"
#include "core/game.h"
#include "core/timer.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

constexpr char kShownCount[] = "ShowDmGiftNum";
constexpr char kResetDay[] = "ShowDmGiftTime";
constexpr float kRetrySeconds = 1;

int Setting(std::string_view key) { return CommonCfg::Instance().GetInt(key); }

}  // namespace

MainDmController::MainDmController()
    : _curShowNum(StorageServer->UserLoad<int>(kShownCount, 0)),
      _limitLevel(Setting("DaZuanShi_View_MinLevel")),
      _maxShowNum(Setting("DaZuanShi_View_BuyMinValue")) {}

void MainDmController::TryTriggerDmGift() {
  // Must come before the count is compared, or yesterday's total would still hold the offer back.
  JudgeTimer();
  if (_curShowNum < _maxShowNum && SelfLevel() >= _limitLevel && _canShowCd) ShowUI();
}

void MainDmController::JudgeTimer() {
  const int today = DateTime::Now().Day();
  if (StorageServer->UserHas(kResetDay) && StorageServer->UserLoad<int>(kResetDay) == today) return;
  _curShowNum = 0;
  StorageServer->UserSave(kShownCount, 0);
  StorageServer->UserSave(kResetDay, today);
}

void MainDmController::ShowUI() {
  // Dropping the pending retry first leaves at most one waiting, even when TryTriggerDmGift comes
  // here again meanwhile.
  Timer::CloseOneTimer(_retryID);
  _retryID = 0;
  if (Game::UI()->IsOpened("MainAdView") || Game::UI()->IsOpened("MainPurchView")) {
    _retryID = Timer::OpenOneTimerWithSecond(kRetrySeconds, {kNoOwner, [this] { ShowUI(); }});
    return;
  }
  OpenView("MainDmView");
  CountShown();
  _showCd = Setting("DaZuanShi_View_CD");
  SetShowCdTimer();
}

void MainDmController::CountShown() {
  ++_curShowNum;
  StorageServer->UserSave(kShownCount, _curShowNum);
}

void MainDmController::SetShowCdTimer() {
  _canShowCd = false;
  Timer::CloseOneTimer(flag);
  flag = Timer::OpenOneTimerWithSecond(1,
                                       {kNoOwner,
                                        [this] {
                                          // With a cool-down of 3 the ticks leave 2, 1 and 0, and
                                          // the third lifts the block; 0 or 1 still takes one
                                          // tick.
                                          if (--_showCd >= 1) return;
                                          _canShowCd = true;
                                          Timer::CloseOneTimer(flag);
                                          flag = 0;
                                        }},
                                       {}, true);
}

void MainDmController::Dispose() {
  // Set by hand, because the tick that would have lifted the block is closed on the next line.
  _canShowCd = true;
  Timer::CloseOneTimer(flag);
  Timer::CloseOneTimer(_retryID);
  flag = _retryID = 0;
}

}  // namespace thornvale
