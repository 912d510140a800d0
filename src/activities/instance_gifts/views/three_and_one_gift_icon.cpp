/*
 * Shows the three-and-one gift's button while the module reports the gift open, and a tap opens
 * the hub on its entry. Initialize and nearly all subscribed events run SetGiftNewBtn, which asks
 * the module again and renews the countdown. The finished payment is the exception and hides the
 * button directly.
 */
#include "activities/instance_gifts/views/three_and_one_gift_icon.h"

#include "activities/gifts/activity_gift_duplicate_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "protos/instance.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
// Local messages and the id of a network message share this list, hence the element type EventId.
constexpr EventId kRefreshes[] = {
    LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,    LocalMessageType::ShowBoxAnimator,
    LocalMessageType::IAPActivityRefresh,        LocalMessageType::RefreshThreeAndOneGiftIcon,
    LocalMessageType::FestivalActivityPayFinish, EventId(protos::GetAllDuplicateInfo_C::kId)};

}  // namespace

void ThreeAndOneGiftIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  // The module has to be resolved, and mainBtn set, before SetGiftNewBtn at the end, which uses
  // both without a check.
  activityGiftDuplicateModule = GameApp::Resolve<ActivityGiftDuplicateModule>();
  SdkService = GameApp::Resolve<ISdkService>();
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &ThreeAndOneGiftIcon::OnClick});
  SetGiftNewBtn();
}

void ThreeAndOneGiftIcon::SubscribeEvents(EventSystem& events) {
  for (const EventId id : kRefreshes) events.subscribeEvent(id, this);
}

void ThreeAndOneGiftIcon::UnSubscribeEvents(EventSystem& events) {
  for (const EventId id : kRefreshes) events.unsubscribeEvent(id, Sender(this));
}

bool ThreeAndOneGiftIcon::IsRedState() const { return GiftNewRed && GiftNewRed->ActiveSelf(); }

void ThreeAndOneGiftIcon::handleEvent(const EventObject& event) {
  // Hides the button without asking the module. A later refresh shows it again if IsOpen(0) still
  // holds.
  if (event.Type() == LocalMessageType::FestivalActivityPayFinish) {
    mainBtn->GetNode()->SetActive(false);
    return;
  }
  SetGiftNewBtn();
}

void ThreeAndOneGiftIcon::SetGiftNewBtn() {
  const bool open = activityGiftDuplicateModule->IsOpen(0);
  mainBtn->GetNode()->SetActive(open);
  // A closed gift needs no countdown, and an icon without a timer text still shows its button.
  if (!open || !timerText) return;
  const int timer =
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::ThreeAndOneGift, 0);
  AddTimerComponent(timerText->GetNode(), timer);
  // The text's parent is hidden along with it when the timer id is 0 or less, so no empty frame is
  // left.
  SelfSetActive(timerText->GetNode()->Parent(), timer > 0);
}

void ThreeAndOneGiftIcon::OnClick() { OpenView(kHub, OperatingItemType::ThreeAndOneGift); }

void ThreeAndOneGiftIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
