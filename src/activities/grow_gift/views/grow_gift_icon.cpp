/*
 * Shows the grow gift icon while the data module reports the gifts unlocked and opens the
 * operating hub on their entry when clicked. Setup and each handled event take the same path: the
 * offer list is read again, then the icon's visibility, lock and countdown are set from the
 * module's present state.
 */
#include "activities/grow_gift/views/grow_gift_icon.h"

#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "services/platform/sdk_service.h"
#include "ui/view_kit.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kClick[] = "GrowGiftBtn_打开成长礼包";
constexpr EventId kRefreshes[] = {
    LocalMessageType::GrowGiftDataRefresh, LocalMessageType::GrowGiftFinish,
    LocalMessageType::EVENT_ACCOUNT_LEVEL_UP, LocalMessageType::EVENT_ERA_LEVEL_UP};

}  // namespace

void GrowGiftIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  BindButton({this, &GrowGiftIcon::OnOpenGiftClick});
  growGiftBeans = Injected<IGrowGiftDataImpl>()->GetGrowGiftBeans();
  OnCheckGrowGiftIconState();
}

std::span<const EventId> GrowGiftIcon::Refreshes() const { return kRefreshes; }

// A missing marker counts as not red.
bool GrowGiftIcon::IsRedState() const {
  return fishingGiftNewRed && fishingGiftNewRed->ActiveSelf();
}

void GrowGiftIcon::handleEvent(const EventObject&) {
  growGiftBeans = Injected<IGrowGiftDataImpl>()->GetGrowGiftBeans();
  OnCheckGrowGiftIconState();
}

void GrowGiftIcon::OnCheckGrowGiftIconState() {
  const bool unlocked = Injected<IGrowGiftDataImpl>()->IsUnlock();
  ShowGiftRowIcon(GetNode(), unlocked);
  // While locked, only the row's visibility is updated; the lock image, countdown and effect keep
  // their last state.
  if (!unlocked) return;
  SelfSetActive(lockImage, false);
  const int timer = Injected<GrowGiftDataModule>()->GetEndGrowGiftTime();
  // The value is a timer id rather than a length of time, and one below 1 means there is no
  // countdown to attach.
  if (timer >= 1 && timerText) AddTimerComponent(timerText->GetNode(), timer, false);
  SelfSetActive(Effect, false);
}

void GrowGiftIcon::OnOpenGiftClick() {
  Game::Sdk()->ViewButtonClick(kHub, kClick, {});
  OpenView(kHub, OperatingCenterViewData{.uitype = OperatingUIType::LimitTimeActivityUI,
                                         .itemtype = OperatingItemType::GrowGiftGift,
                                         .uiData = -1});
}

}  // namespace thornvale
