// The plain entry buttons of the strip's column, which show while their activities run.
#include "activities/limit_time_activity.h"
#include "hud/views/hud_gift_and_activity_view.h"
#include "services/sound/sound_service_extension.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kActivityCenter[] = "ActivityCenterView";

// An activity of the center runs and the player may take part.
bool AnyCenterActivityRuns() {
  const auto activities = Injected<ILimitTimeActivityImp>()->GetActivityInfoList();
  return std::ranges::any_of(activities, [](const Ref<ActivityInfo>& activity) {
    return activity->GetActivityState() == ActivityState::Starting &&
           activity->ObjState() == UnlockConst::Status::Unlock;
  });
}

}  // namespace

void HudGiftAndActivityView::BindEntryButtons() {
  _activityCenterBtn = Find<Button>("ActivityCenterBtn");
  SetOnClick(_activityCenterBtn, {this, [] {
                                    PlayNormalUIBtnSound();
                                    OpenView(kActivityCenter);
                                  }});
}

void HudGiftAndActivityView::UnbindEntryButtons() { SetOnClick(_activityCenterBtn, {}); }

bool HudGiftAndActivityView::IsEntryOpen() const { return false; }

void HudGiftAndActivityView::UpdateEntryButtons() {
  if (_activityCenterBtn) SelfSetActive(_activityCenterBtn->GetNode(), AnyCenterActivityRuns());
}

}  // namespace thornvale
