// The idle arrow beside the strip: for a new player, a quiet moment without progress points at the
// task list.
#include "buildings/building_manager.h"
#include "core/game.h"
#include "core/timer.h"
#include "guide/arrow_helper.h"
#include "player/user_data.h"
#include "player/user_data_module.h"
#include "services/guide/guide_service.h"
#include "tables/Guide2.h"
#include "tasks/main_task_module.h"
#include "tasks/views/main_task_grid.h"
#include "tasks/views/main_task_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

// The limit is inclusive: a player at level 6 still gets the arrow, one at level 7 does not.
constexpr int kLastHintedLevel = 6;

bool HasRunningTasks() { return !Injected<IMainTaskModule>()->GetWipMainTaskGroup().empty(); }

// False too when a guide is going but has no current row, so the caller then treats it like any
// other guide.
bool ArrowsOwnGuide() {
  const auto guides = Game::Guide();
  if (!guides->HasGoingGuide()) return false;
  const Ref<const Guide2_GuideData> step = guides->GetCurRunningGuideData();
  return step && (step->Group == MainTaskView::expFoceGuideGroup || step->Group == "ruheshengji");
}

}  // namespace

// HandlerType restarts the 25 second countdown, TaskProcessType the 13 second one and AllType
// both. A going guide blocks the restart unless `isreset` is set.
void MainTaskView::ResetGuideArrowCountDown(GuideTaskConditionType conditiontype, bool isreset) {
  if (Game::Guide()->HasGoingGuide() && !isreset) return;
  // Once this task is completed the countdowns are closed and not started again from here.
  if (Injected<IMainTaskModule>()->GetTaskStatus(repairBridgeTaskId) == MainTaskStatus::Completed) {
    return closeAllGuideTimer();
  }
  // Countdowns already under way keep running; TriggerGuide checks for tasks again when they end.
  if (!HasRunningTasks()) return;
  using C = GuideTaskConditionType;
  if (conditiontype != C::TaskProcessType) {
    RestartCountdown(_guideHandleCDTimer, noHandlerCD, C::HandlerType);
  }
  if (conditiontype != C::HandlerType) {
    RestartCountdown(_guideTaskCDTimer, noTaskProcessCD, C::TaskProcessType);
  }
}

// `timer` is one of the two member ids. The old timer is closed first, so each condition has at
// most one pending, and the id is zeroed before the early return so that no closed id stays
// behind.
void MainTaskView::RestartCountdown(int& timer, float seconds, GuideTaskConditionType condition) {
  Timer::CloseOneTimer(timer);
  timer = 0;
  if (!Game::UI()->IsOpened("MainTaskView")) return;
  timer = Timer::OpenOneTimerWithSecond(seconds, {this, [this, condition](const Payload&) {
                                                    if (TriggerGuide()) {
                                                      closeAllGuideTimer();
                                                    } else {
                                                      // A refused arrow, say under an open dialog, is
                                                      // tried again after a full countdown: at 25 seconds,
                                                      // then at 50. If a guide is going, this call returns
                                                      // at once and the countdown rests until another call
                                                      // starts it.
                                                      ResetGuideArrowCountDown(condition, false);
                                                    }
                                                  }});
}

// Conditions are judged when a countdown ends, not when it starts. True means the arrow is now on,
// with no timer here to hide it.
bool MainTaskView::TriggerGuide() {
  const auto ui = Game::UI();
  const Ref<UserData> self = Injected<IUserDataModule>()->GetSelfUser();
  if (Game::Guide()->HasGoingGuide() || !self || self->Level > kLastHintedLevel) return false;
  if (ui->DialogNode()->ChildCount() > 0 || ui->PopupNode()->ChildCount() > 0) return false;
  if (!HasRunningTasks()) return false;
  _arrowAni->SetActive(true);
  return true;
}

// Leaves the arrow and `_guideArrowTimer` as they are.
void MainTaskView::closeAllGuideTimer() {
  Timer::CloseOneTimer(_guideHandleCDTimer);
  Timer::CloseOneTimer(_guideTaskCDTimer);
  _guideHandleCDTimer = _guideTaskCDTimer = 0;
}

// A call while the hide timer runs does not extend it: shown at 0 and asked again at 3, the arrow
// still goes at 5 seconds.
void MainTaskView::ShowGuideArrow() {
  if (!HasRunningTasks() || Timer::IsTimerOpen(_guideArrowTimer)) return;
  _arrowAni->SetActive(true);
  _guideArrowTimer =
      Timer::OpenOneTimerWithSecond(_guideArrowDuration, {this, [this](const Payload&) {
                                                            _guideArrowTimer = 0;
                                                            _arrowAni->SetActive(false);
                                                          }});
}

void MainTaskView::OnViewOpenedForArrow() {
  // Must be read before the arrow is switched off, or it would be false every time.
  const bool wasShowing = _arrowAni->ActiveInTree();
  _arrowAni->SetActive(false);
  // TriggerGuide closed both countdowns when it showed the arrow, so both start afresh. Otherwise
  // an opened view restarts only the HandlerType one.
  if (wasShowing || ArrowsOwnGuide()) {
    ResetGuideArrowCountDown(GuideTaskConditionType::AllType, true);
  } else {
    ResetGuideArrowCountDown(GuideTaskConditionType::HandlerType, false);
  }
}

void MainTaskView::ShowGuildHand() {
  _arrowAni->SetActive(false);
  for (const Handle<MainTaskGrid>& cell : _grids) {
    // Emptied handles are skipped, and only the first matching cell gets the pointer.
    if (!cell || !cell->MainTask()->IsRewardBPTask()) continue;
    ArrowSetting setting = ArrowSetting::DelayedTimeSetting(4);
    setting.ArrowType = ArrowSetting::kArrow;
    setting.ArrowDir = static_cast<int>(ArrowDir::DirRight);
    setting.SetOffset({20, 0});
    BuildingManager::Handle_To_UI_OpenElfView(cell->GetNode(), setting);
    return;
  }
}

}  // namespace thornvale
