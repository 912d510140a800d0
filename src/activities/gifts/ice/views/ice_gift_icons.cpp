/*
 * Runs the HUD icons of the two first-purchase gifts. The three-day icon follows its module's
 * visibility, counts the days waiting to be collected, and gets its countdown through a timer
 * listener. The older icon stays hidden until the three-day gift is bought, and reads its timer
 * from its own module at each Refresh. A click on the first opens a page of the hub, while a click
 * on the second queues a view in the sequence.
 */
#include "activities/gifts/ice/views/ice_gift_icons.h"

#include <algorithm>

#include "activities/gifts/ice/ice_gift.h"
#include "activities/gifts/ice/ice_gift_new.h"
#include "activities/operating/operating_center_view_data.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/game_app.h"
#include "player/utility.h"
#include "protos/gift.h"
#include "ui/sequence/chunk_settings.h"
#include "ui/sequence/sequence_line_service.h"
#include "ui/ui_service.h"
#include "util/node_extensions.h"
#include "util/text_extensions.h"
#include "util/timer_component.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

constexpr char kHub[] = "OperatingCenterView";
constexpr char kIceGift[] = "IceGiftView";
constexpr LocalMessageType kNewGiftEvents[] = {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
                                               LocalMessageType::RefreshIceGiftNew};
// The older icon also listens to the three-day gift, because buying that one is what lets this
// icon appear.
constexpr LocalMessageType kOldGiftEvents[] = {LocalMessageType::EVENT_ACCOUNT_LEVEL_UP,
                                               LocalMessageType::RefreshIceGift,
                                               LocalMessageType::RefreshIceGiftNew};

void SetText(Handle<Text> text, const std::string& value) {
  if (text) text->SetText(value);
}

}  // namespace

void IceGiftNewIcon::Initialize(BaseHud& baseView) {
  // The subscriptions and SetIceGiftNewBtn read this pointer. It may be null, and the icon then
  // stays hidden.
  IceGiftNewImp = GameApp::Resolve<IIceGiftNewImp>();
  GiftIconBaseView::Initialize(baseView);
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &IceGiftNewIcon::OnIceGiftNewBtnClick});
  SetIceGiftNewBtn();
}

void IceGiftNewIcon::SubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kNewGiftEvents) events.subscribeEvent(id, this);
  if (IceGiftNewImp) IceGiftNewImp->AddTimerListener({this, &IceGiftNewIcon::OnTimer});
}

void IceGiftNewIcon::UnSubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kNewGiftEvents) events.unsubscribeEvent(id, Sender(this));
  // The listener is found by equality, so it must name the same object and method as the one
  // added. Left in place, the module would go on calling this icon.
  if (IceGiftNewImp) IceGiftNewImp->RemoveTimerListener({this, &IceGiftNewIcon::OnTimer});
}

bool IceGiftNewIcon::IsRedState() const { return iceGiftNewRed && iceGiftNewRed->ActiveSelf(); }

void IceGiftNewIcon::SetIceGiftNewBtn() {
  const Handle<Node> shown = mainBtn ? mainBtn->GetNode() : GetNode();
  if (!IceGiftNewImp || !IceGiftNewImp->IsShow()) return shown->SetActive(false);
  shown->SetActive(true);
  // Removing first makes the add call OnTimer at once; adding a listener that is already held does
  // nothing, and the countdown would not be set.
  IceGiftNewImp->RemoveTimerListener({this, &IceGiftNewIcon::OnTimer});
  IceGiftNewImp->AddTimerListener({this, &IceGiftNewIcon::OnTimer});
  if (!IceGiftNewImp->IsBuy()) {
    // Before the purchase the mark shows without a number, as an invitation and not a count.
    SelfSetActive(iceGiftNewRed, true);
    return SetText(redCount, "");
  }
  const auto& records = IceGiftNewImp->AllIceBreakingDataDic();
  // With states 3, 2, 2 the text is "2" and the mark shows; with 3, 3, 1 it is "0" and the mark is
  // hidden.
  const auto waiting = std::ranges::count_if(records, [](const auto& entry) {
    return entry.second->state == static_cast<int>(IceGiftState::Reveive);
  });
  SetText(redCount, std::to_string(waiting));
  SelfSetActive(iceGiftNewRed, waiting > 0);
}

// The timers shown belong to the gift and to the day's reset: passing from one to the other leaves
// both running, where closing the one shown before stopped the reset that the whole game counts to.
void IceGiftNewIcon::OnTimer(int timerId) {
  if (!timerText) return;
  AddTimerComponent(timerText->GetNode(), timerId, false, "");
  // An id of 0 means that no timer runs, so the text is hidden.
  timerText->GetNode()->SetActive(timerId != 0);
}

void IceGiftNewIcon::OnIceGiftNewBtnClick() { OpenView(kHub, OperatingItemType::IceGiftNewView); }

void IceGiftNewIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

void IceGiftIcon::Initialize(BaseHud& baseView) {
  GiftIconBaseView::Initialize(baseView);
  if (!mainBtn) mainBtn = GetNode()->Get<Button>();
  SetOnClick(mainBtn, {this, &IceGiftIcon::OnIceGiftBtnClick});
  Refresh();
}

void IceGiftIcon::SubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kOldGiftEvents) events.subscribeEvent(id, this);
}

void IceGiftIcon::UnSubscribeEvents(EventSystem& events) {
  for (const LocalMessageType id : kOldGiftEvents) events.unsubscribeEvent(id, Sender(this));
}

void IceGiftIcon::Refresh() {
  const auto iceGift = Injected<IIceGiftImp>();
  // IsClose lets the offer through when the three-day gift is neither shown nor bought. The second
  // test hides the icon in that case too.
  if (iceGift->IsClose() || !Injected<IIceGiftNewImp>()->IsBuy()) {
    GetNode()->SetActive(false);
    return;
  }
  GetNode()->SetActive(true);
  // Both checks are needed: an end time already passed leaves IsShowTime true with an id of 0, and
  // a purchase lowers IsShowTime while the timer id stays.
  if (iceGift->IsShowTime() && iceGift->TimerID() > 0 && iceGiftTimeTxt) {
    AddTimerComponent(iceGiftTimeTxt->GetNode(), iceGift->TimerID());
  } else {
    SetText(iceGiftTimeTxt, "");
  }
}

void IceGiftIcon::OnIceGiftBtnClick() {
  // The sequence group depends on the scene: Other in the player's own city, FarmState elsewhere.
  const auto group = Utility::IsSelfCityScene() ? SequenceLineChunkGroupType::Other
                                                : SequenceLineChunkGroupType::FarmState;
  Game::Sequence()->Insert(
      ShowUIFormChunkSetting(kIceGift, static_cast<int>(group)).Tagged("open icegift"));
}

void IceGiftIcon::Dispose() {
  GiftIconBaseView::Dispose();
  if (mainBtn) mainBtn->onClick.RemoveAll(Owner(this));
}

}  // namespace thornvale
