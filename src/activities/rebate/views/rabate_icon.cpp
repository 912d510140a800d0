/*
 * Drives the strip button of one rebate activity: its full-jar animation, its marker and the tap
 * that opens the view. Refreshes arrive either as events from the data module or as state changes
 * from the activity registry, and both end in RefreshRebateValue. The animator's enabled flag
 * doubles as the red state, so whatever switches the animation also changes what IsRedState
 * reports. Initialize and Dispose must stay paired, since one adds the handlers that the other
 * removes.
 */
#include "activities/rebate/views/rabate_icon.h"

#include "activities/activity_btn_state.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/rebate_data_module.h"
#include "core/event_system.h"
#include "core/game.h"
#include "engine/anim/animator.h"
#include "services/guide/guide_service.h"
#include "services/sound/sound_service_extension.h"
#include "tables/RebatePitcher.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr int kFullMarker = 1;
constexpr LocalMessageType kEvents[] = {LocalMessageType::RefreshRebate,
                                        LocalMessageType::AchieveRefreshRebate};

}  // namespace

// The type comes from the template, so a value outside the three rebates is possible and yields
// None.
ActivityIconKey RabateIcon::Key() const {
  switch (static_cast<ActivityType>(activityType)) {
    case ActivityType::Rebate1:
      return ActivityIconKey::Rebate1;
    case ActivityType::Rebate2:
      return ActivityIconKey::Rebate2;
    case ActivityType::Rebate3:
      return ActivityIconKey::Rebate3;
    default:
      return ActivityIconKey::None;
  }
}

// The registry still shows the button while a finished rebate is Delaying; the strip counts it as
// open only while the rebate runs.
bool RabateIcon::IsOpen() const {
  const auto type = static_cast<ActivityType>(activityType);
  return IsUnlock(type) &&
         ActivityDataService->GetActivityState(type, 0) == ActivityState::Starting;
}

// The animation runs exactly while the jar is full.
bool RabateIcon::IsRedState() const { return animator && animator->Enabled(); }

void RabateIcon::Initialize(BaseHud& baseView) {
  ActivityIconBaseView::Initialize(baseView);
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  mainBtn->onClick.Add({this, &RabateIcon::OnRebateBtnClick});
  ActivityDataService->RegistActivity(static_cast<ActivityType>(activityType), mainBtn->GetNode(),
                                      {this, &RabateIcon::OnRetabeChangeState});
  // Progress may have arrived before this icon existed, so it draws the current state at once
  // instead of waiting for the next event.
  RefreshRebateAnim(0);
}

void RabateIcon::SubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kEvents) events.subscribeEvent(id, this);
}

void RabateIcon::UnSubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kEvents) events.unsubscribeEvent(id, Sender(this));
}

void RabateIcon::handleEvent(const EventObject& event) {
  if (event.Type() == LocalMessageType::RefreshRebate) return RefreshRebateAnim(0);
  // This event also follows a claim that leads on to another step. The hub is closed and the
  // button hidden only when no step is left to show.
  if (event.Type() != LocalMessageType::AchieveRefreshRebate || RebateDataModule->IsShow()) return;
  RebateDataModule->CloseView();
  OnRetabeChangeState(ActivityState::Close);
}

void RabateIcon::RefreshRebateAnim(int) { RefreshRebateOpen(); }

void RabateIcon::RefreshRebateOpen() {
  // With no step loaded the value falls to zero instead of keeping an earlier one. The module's
  // count is already capped at the threshold, so a full jar means the two are equal.
  _rebateValue = RebateDataModule->TableData() ? RebateDataModule->RebateCurValue() : 0;
  RefreshRebateValue();
}

// Without a step the animation keeps its state and the jar counts as not full.
void RabateIcon::RefreshRebateValue() {
  const auto row = RebateDataModule->TableData();
  const bool full = row && _rebateValue >= row->Value;
  if (row && animator) animator->SetEnabled(full);
  // The marker is the button's second child, at index 1, so there must be at least two children
  // before it can be fetched.
  if (mainBtn->GetNode()->ChildCount() > kFullMarker)
    mainBtn->GetNode()->Child(kFullMarker)->SetActive(full);
}

void RabateIcon::OnRetabeChangeState(ActivityState activityState) {
  // This hides the button but does not show it again when a step returns.
  if (!RebateDataModule->IsShow()) SelfSetActive(mainBtn->GetNode(), false);
  if (activityState == ActivityState::Starting) RefreshRebateOpen();
  if (activityState == ActivityState::Close) RebateDataModule->CloseView();
}

void RabateIcon::OnRebateBtnClick() {
  PlayNormalUIBtnSound();
  const auto state = ActivityBtnState::Of(mainBtn->GetNode());
  if (!state) return;
  state->TryClick(
      {this, [this] { RebateDataModule->OpenView(!Game::Guide()->HasGoingGuide(), {}); }}, "0",
      true);
}

void RabateIcon::Dispose() {
  ActivityIconBaseView::Dispose();
  // Without a button nothing was registered, so there is nothing to undo. The registry is given
  // the same type, node and method as in Initialize so that it can find the entry to remove.
  if (!mainBtn) return;
  mainBtn->onClick.RemoveAll(Owner(this));
  ActivityDataService->UnRegisterActivity(static_cast<ActivityType>(activityType),
                                          mainBtn->GetNode(),
                                          {this, &RabateIcon::OnRetabeChangeState});
}

}  // namespace thornvale
