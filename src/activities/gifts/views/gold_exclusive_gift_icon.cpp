/*
 * Shows or hides the icon of the gold exclusive gift and runs its countdown. Initialize wires the
 * button and paints the first state; after that each subscribed event leads to the same full
 * repaint in SetGiftNewBtn, so no state is carried from one event to the next. A click opens the
 * operating centre at this gift.
 */
#include "activities/gifts/views/gold_exclusive_gift_icon.h"

#include "activities/gift_bag/activity_gift_bag_bean_data_module.h"
#include "activities/limit_time_activity.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/game_app.h"
#include "services/activities/activity_type.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr LocalMessageType kEvents[] = {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
                                        LocalMessageType::RefreshActivityStart,
                                        LocalMessageType::ActivityGiftBagBean_GiftRefresh};

}  // namespace

void GoldExclusiveGiftIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  // Without a wired button, the one on the icon's own node serves.
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &GoldExclusiveGiftIcon::OnGiftNewBtnClick});
  SetGiftNewBtn();
}

void GoldExclusiveGiftIcon::SubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kEvents) events.subscribeEvent(id, this);
}

void GoldExclusiveGiftIcon::UnSubscribeEvents(EventSystem& events) {
  // Walks the same list as the subscription, so an event added there is also taken off here.
  for (const LocalMessageType id : kEvents) events.unsubscribeEvent(id, Sender(this));
}

bool GoldExclusiveGiftIcon::IsRedState() const { return GiftNewRed && GiftNewRed->ActiveSelf(); }

void GoldExclusiveGiftIcon::SetGiftNewBtn() {
  const Handle<Node> shown = mainBtn ? mainBtn->GetNode() : GetNode();
  const auto bags = GameApp::Resolve<ActivityGiftBagBeanDataModule>();
  // A module that can't be resolved counts as closed, which hides the icon.
  const bool open = bags && bags->IsOpen(static_cast<int>(ActivityType::GoldExclusiveGift));
  shown->SetActive(open);
  if (!open || !timerText) return;
  const int timer =
      Injected<ILimitTimeActivityImp>()->ActivityTimeID(ActivityType::GoldExclusiveGift, 0);
  // An id of 0 or less means there is no timer to follow; the label's parent is then hidden, along
  // with whatever else it holds.
  if (timer > 0) AddTimerComponent(timerText->GetNode(), timer);
  SelfSetActive(timerText->GetNode()->Parent(), timer > 0);
}

void GoldExclusiveGiftIcon::OnGiftNewBtnClick() {
  OpenView(kHub, OperatingItemType::GoldExclusiveGift);
}

void GoldExclusiveGiftIcon::Dispose() {
  GiftIconBaseView::Dispose();
  // Removes just the listeners this icon owns and leaves others on the button alone.
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
