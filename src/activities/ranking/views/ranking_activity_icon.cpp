/*
 * Drives the ranking season's entrance from the state of the ranking center, which is asked anew
 * instead of being cached here beyond the season id and the day's type. StartUpdate is the single
 * way in: Initialize and both subscribed events call it, and it either hides the icon or shows it
 * and starts a one-second loop. OnTick then follows changes of season, day and gifts, and stops
 * the loop once the center closes. A tap first settles a waiting tap task, then may open the
 * ranking view.
 */
#include "activities/ranking/views/ranking_activity_icon.h"

#include "activities/limit_time_activity.h"
#include "activities/ranking/ranking_center_module.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/timer.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "services/sound/sound_service_extension.h"
#include "tables/LimitTimeActivity.h"
#include "tables/MainTask.h"
#include "tasks/main_task.h"
#include "tasks/main_task_module.h"
#include "tasks/task_types.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr float kLoopSeconds = 1;
constexpr char kIconNode[] = "Icon";

Ref<IRankingCenterModule> Center() { return Injected<IRankingCenterModule>(); }

// A task that asks the player to tap this icon on today's ranking day.
Ref<IMainTask> TapTask() {
  // The task must match in three ways: its row names today's activity, it is in progress, and its
  // type is the icon tap. The first match wins; null means that the tap has no task to settle.
  const ActivityType today = Center()->GetTodayActivityType();
  for (const Ref<IMainTask>& task : Injected<IMainTaskModule>()->GetWipMainTaskGroup()) {
    const auto row = task->MainTaskData();
    if (row && row->ActivityID == static_cast<int>(today) &&
        task->Status() == MainTaskStatus::Wip && task->TaskType() == TaskType::ClickTaskIcon)
      return task;
  }
  return nullptr;
}

}  // namespace

bool RankingActivityIcon::IsOpen() const { return Center()->IsOpen(); }

// The mark's own active flag is the state. OnTick writes it, so the answer can trail the ranking
// center by one tick.
bool RankingActivityIcon::IsRedState() const { return redGo && redGo->ActiveSelf(); }

void RankingActivityIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  icon = GetNode()->Find<engine::Image>(kIconNode);
  SetOnClick(mainBtn, {this, &RankingActivityIcon::OnBtnClick});
  StartUpdate();
}

void RankingActivityIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
  // Id 0 stands for no timer. Resetting it here and in Hide keeps an id that is already closed
  // from being closed again.
  if (_loopTimerId != 0) Timer::CloseOneTimer(_loopTimerId);
  _loopTimerId = 0;
  // The timer is closed by now, so a failure while hiding the node is logged and does not reach
  // the caller.
  try {
    if (GetNode()) GetNode()->SetActive(false);
  } catch (const std::exception& error) {
    Log::FirebaseError(error);
  }
}

void RankingActivityIcon::SubscribeEvents(EventSystem& events) {
  events.subscribeEvent(LocalMessageType::RefreshRankingCenterUI, this);
  events.subscribeEvent(LocalMessageType::EVENT_ERA_LEVEL_UP, this);
}

void RankingActivityIcon::UnSubscribeEvents(EventSystem& events) {
  events.unsubscribeEvent(LocalMessageType::RefreshRankingCenterUI, this);
  events.unsubscribeEvent(LocalMessageType::EVENT_ERA_LEVEL_UP, this);
}

// The event's content is not needed, because StartUpdate reads the whole state from the center
// again.
void RankingActivityIcon::handleEvent(const EventObject&) { StartUpdate(); }

void RankingActivityIcon::StartUpdate() {
  if (!Center()->IsOpen()) return Hide();
  GetNode()->SetActive(true);
  SetIcon();
  _seasonId = Center()->seasonId();
  _activityType = Center()->GetTodayActivityType();
  BindCountdown();
  // StartUpdate runs again on each event, so the previous loop is closed first; otherwise several
  // loops would tick side by side.
  if (_loopTimerId != 0) Timer::CloseOneTimer(_loopTimerId);
  _loopTimerId =
      Timer::OpenOneTimerWithSecond(kLoopSeconds, {this, [this] { OnTick(); }}, {}, true);
}

// Ends the loop too, so a hidden icon comes back only through StartUpdate, not through a tick.
void RankingActivityIcon::Hide() {
  if (_loopTimerId != 0) Timer::CloseOneTimer(_loopTimerId);
  _loopTimerId = 0;
  GetNode()->SetActive(false);
}

void RankingActivityIcon::OnTick() {
  if (!Center()->IsOpen()) return Hide();
  // The picture belongs to the season and is reloaded only when the season id changes, while the
  // countdown and the red mark are brought up to date on every tick.
  if (Center()->seasonId() != _seasonId) {
    _seasonId = Center()->seasonId();
    SetIcon();
  }
  _activityType = Center()->GetTodayActivityType();
  BindCountdown();
  if (redGo) redGo->SetActive(Center()->GetRedNum() > 0);
}

// Rebinding the same timer keeps the text as it counts.
void RankingActivityIcon::BindCountdown() {
  const int timer = Injected<ILimitTimeActivityImp>()->ActivityTimeID(_activityType, 0);
  if (timer > 0 && timerComponent) TimerComponent::Spawn(timerComponent)->SwitchTimer(timer);
}

void RankingActivityIcon::SetIcon() {
  // The picture comes from the row of the season's final activity, not from today's.
  const auto row = Injected<ILimitTimeActivityImp>()->GetLimitTimeActivityTableData(
      Center()->GetFinalActivityType(), 0);
  if (row && !row->descIcon1.empty()) LoadSprite(icon, row->descIcon1);
}

void RankingActivityIcon::OnBtnClick() {
  EventSystem::Instance().Dispatch(LocalMessageType::CC_GUIDE_RANKINGACTIVITYICON_BTN);
  PlayNormalUIBtnSound();
  if (const Ref<IMainTask> task = TapTask()) {
    // Asked before the task is completed, so that the answer does not depend on what completion
    // changes. Without a following guide the tap ends with the task, and the view stays closed.
    const bool afterGuide = Injected<IMainTaskModule>()->HasAfterGuide(task);
    task->forceToComplete();
    if (!afterGuide) return;
  }
  OpenView("RankingActivityView");
}

}  // namespace thornvale
