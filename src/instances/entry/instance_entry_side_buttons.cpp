// The entry view's side buttons, which follow the selected tab: the lucky oar and the lottery with
// their countdowns, and the way into a special duplicate, whose page goes when its time is up.
#include "activities/activity_info.h"
#include "activities/limit_time_activity.h"
#include "activities/lottery/lottery_ticket_data.h"
#include "activities/lucky_oar/lucky_oar_data_impl.h"
#include "core/game.h"
#include "core/game_app.h"
#include "core/log.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "instances/duplicate_run.h"
#include "instances/entry/instance_entry_item.h"
#include "instances/entry/instance_entry_toggle.h"
#include "instances/entry/instance_entry_view.h"
#include "net/net_manager.h"
#include "protos/activity.h"
#include "services/platform/sdk_service.h"
#include "ui/ui_service.h"
#include "ui/view_kit.h"
#include "util/sprite_loading.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr float kShrinkSeconds = 0.5f;

// The special duplicates that have a view of their own.
std::string SpecialViewOf(int instanceId) {
  // Any other island gets an empty name, which RefreshSpecialInstanceBtn reads as having no
  // button.
  if (instanceId == 110111) return "Ocean_Adventure";
  if (instanceId == 110114) return "Ocean_Adventure_1";
  return {};
}

// A missing activity counts as no time left. All three side buttons take their countdowns from
// here.
int SecondsLeft(const Ref<ActivityInfo>& activity) {
  return activity ? TimeUtil::GetSecond(DuplicateRunEnd(*activity)) : 0;
}

}  // namespace

// The main line's tab shows none of the buttons and the special tab only its own; any other tab,
// or no selection, lets each button decide for itself. The test for null comes first so that an
// empty selection does not match a toggle that is itself null.
void InstanceEntryView::RefreshButtonsByToggleType() {
  if (_snapEntryToggle && _snapEntryToggle == InstanceEntryToggle_Main) {
    for (const Handle<Node>& button : {SpecialInstanceBtn, OarBtn, LotteryBtn})
      SelfSetActive(button, false);
    return;
  }
  if (_snapEntryToggle && _snapEntryToggle == InstanceEntryToggle_Special) {
    SelfSetActive(OarBtn, false);
    SelfSetActive(LotteryBtn, false);
    return RefreshSpecialInstanceBtn();
  }
  RefreshOarBtn();
  RefreshLotteryBtn();
  RefreshSpecialInstanceBtn();
}

// The button shows only while the activity is open and the player's level is enough. The countdown
// depends on the label being there, but the click works without it.
void InstanceEntryView::RefreshOarBtn() {
  const auto oar = GameApp::Resolve<ILuckyOarDataImpl>();
  if (!oar->IsActivityOpenAndLevelEnough()) return SelfSetActive(OarBtn, false);
  SelfSetActive(OarBtn, true);
  if (OarTimerLeftText) OnReSetRefreshTimer();
  // The activity is checked again at the click, because it can close after the button was shown;
  // the button is then hidden and no view opens.
  SetOnClick(OarBtn->GetOrAdd<Button>(),
             {this, [this] {
                Game::Sdk()->ViewButtonClick("InstanceEntryView", "OarBtn_船桨活动", "");
                if (GameApp::Resolve<ILuckyOarDataImpl>()->IsActivityOpenAndLevelEnough()) {
                  OpenView("LuckyOarView");
                } else {
                  SelfSetActive(OarBtn, false);
                }
              }});
}

// Starts the countdown afresh at each refresh. The label's component is taken off before the timer
// it was bound to is closed, and only if a timer was opened before, which an id above 0 tells.
void InstanceEntryView::OnReSetRefreshTimer() {
  const auto activity = GameApp::Resolve<ILuckyOarDataImpl>()->GetActivityInfo(0, true);
  if (!activity) return;
  if (LuckyOarTimerid > 0) {
    TimerComponent::DeSpawn(OarTimerLeftText);
    Timer::CloseOneTimer(LuckyOarTimerid);
  }
  // With 90 s left the timer runs 90 s, then hides the button and tells the cells on show that the
  // activity is over. Cells that are not active are passed over.
  LuckyOarTimerid = Timer::OpenOneTimerWithSecond(
      static_cast<float>(SecondsLeft(activity)), {this, [this] {
                                                    SelfSetActive(OarBtn, false);
                                                    for (const auto& item : _InstanceEntryItemLst) {
                                                      if (item && item->GetNode()->ActiveInTree())
                                                        item->OnLuckyOarActivityOver();
                                                    }
                                                  }});
  AddTimerComponent(OarTimerLeftText, LuckyOarTimerid, true);
}

// Follows the same course as the oar's button with an activity, label and timer of its own, so a
// change to the rules of one usually belongs in the other too.
void InstanceEntryView::RefreshLotteryBtn() {
  const auto lottery = GameApp::Resolve<ILotteryTicketDataImpl>();
  if (!lottery->IsActivityOpenAndLevelEnough()) return SelfSetActive(LotteryBtn, false);
  SelfSetActive(LotteryBtn, true);
  if (LotteryTimerLeftText) OnLotteryReSetRefreshTimer();
  SetOnClick(LotteryBtn->GetOrAdd<Button>(),
             {this, [this] {
                Game::Sdk()->ViewButtonClick("InstanceEntryView", "LotteryBtn_彩票活动", "");
                if (GameApp::Resolve<ILotteryTicketDataImpl>()->IsActivityOpenAndLevelEnough()) {
                  OpenView("LotteryTicketView", 0);
                } else {
                  SelfSetActive(LotteryBtn, false);
                }
              }});
}

// Keeps its id apart from the oar's, so that restarting one countdown leaves the other running.
void InstanceEntryView::OnLotteryReSetRefreshTimer() {
  const auto activity = GameApp::Resolve<ILotteryTicketDataImpl>()->GetActivityInfo(0, true);
  if (!activity) return;
  if (LotteryTimerid > 0) {
    TimerComponent::DeSpawn(LotteryTimerLeftText);
    Timer::CloseOneTimer(LotteryTimerid);
  }
  LotteryTimerid = Timer::OpenOneTimerWithSecond(static_cast<float>(SecondsLeft(activity)),
                                                 {this, [this] {
                                                    SelfSetActive(LotteryBtn, false);
                                                    for (const auto& item : _InstanceEntryItemLst) {
                                                      if (item && item->GetNode()->ActiveInTree())
                                                        item->OnLotteryActivityOver();
                                                    }
                                                  }});
  AddTimerComponent(LotteryTimerLeftText, LotteryTimerid, true);
}

// Reads the special toggle's layer and not the selected one, so the button can also show on an
// ordinary adventure tab. The first island picks the view: 110114 gives Ocean_Adventure_1, while
// an id such as 110112 gives an empty name and hides the button.
void InstanceEntryView::RefreshSpecialInstanceBtn() {
  const Ref<InstanceEntryLayer> layer =
      InstanceEntryToggle_Special ? InstanceEntryToggle_Special->layer() : nullptr;
  // A missing toggle, a missing layer and an empty layer all end as a null first island, and so as
  // an empty view name. Past the return below, layer and first are therefore set.
  const Ref<InstanceEntryItemParam> first = layer && !layer->empty() ? layer->front() : nullptr;
  const std::string view = first && first->Id() > 0 ? SpecialViewOf(first->Id()) : std::string();
  if (view.empty()) return SelfSetActive(SpecialInstanceBtn, false);
  SelfSetActive(SpecialInstanceBtn, true);
  LoadSprite(SpecialInstanceBtn_icon ? SpecialInstanceBtn_icon->Get<Image>() : nullptr,
             layer->GetTabIcon());
  RefreshSpecialInstanceTimerLeftText(first, view);
}

// Sets the countdown, if there is a label for it, and then the click. Without an activity for this
// island the button is hidden and no new timer is opened.
void InstanceEntryView::RefreshSpecialInstanceTimerLeftText(
    const Ref<InstanceEntryItemParam>& param, const std::string& viewKey) {
  if (SpecialInstanceTimerLeftText) {
    const auto activity = GameApp::Resolve<ILimitTimeActivityImp>()->GetActivityInfo(
        ActivityType::Duplicate, param->Id());
    if (!activity) {
      SelfSetActive(SpecialInstanceBtn, false);
    } else {
      const int seconds = SecondsLeft(activity);
      if (seconds < 1) SelfSetActive(SpecialInstanceBtn, false);
      // The old timer is closed before its id is replaced; otherwise a repeated refresh would
      // leave it running and the expiry would be handled once for each.
      Timer::CloseOneTimer(std::exchange(_specialBtnActivityTimerId, 0));
      _specialBtnActivityTimerId = Timer::OpenOneTimerWithSecond(
          static_cast<float>(seconds), {this, [this] {
                                          // A view that has closed ignores the expiry, so it
                                          // starts no tween and sends no request.
                                          if (_isClosed) return;
                                          SelfSetActive(SpecialInstanceBtn, false);
                                          OnSpecialInstanceExpired();
                                        }});
      AddTimerComponent(SpecialInstanceTimerLeftText, _specialBtnActivityTimerId);
    }
  }
  // The handler keeps its own copy of the name, because the parameter refers to a local string of
  // the caller that is gone by the time of a click.
  SetOnClick(SpecialInstanceBtn->GetOrAdd<Button>(), {this, [viewKey] {
                                                        if (!viewKey.empty()) OpenView(viewKey);
                                                      }});
}

// The page of a special duplicate whose time is up shrinks away before the list is asked again.
void InstanceEntryView::OnSpecialInstanceExpired() {
  // The flag lets one expiry through at a time. During a shrink it stays set for the half second
  // of the tween, so a second call in that time does nothing.
  if (std::exchange(_isSpecialInstanceExpiredHandling, true)) return;
  if (_snapEntryToggle && _snapEntryToggle == InstanceEntryToggle_Special) {
    // With the selection cleared, HasReward answers false and the buttons are refreshed as for no
    // tab, though the page is still shrinking.
    _snapEntryToggle = nullptr;
    for (DuplicateRootData& page : _duplicateRootDataList) {
      if (page.layer->SpecialType != TimeLimitInstanceType_Adventure::Special || !page.root)
        continue;
      // The list is asked for only when the tween completes, so a refresh does not replace the
      // page halfway through. The return below leaves the flag to this callback.
      TweenScale(page.root, 0.f, kShrinkSeconds)->OnComplete({this, [this] {
                                                                _isSpecialInstanceExpiredHandling =
                                                                    false;
                                                                RequestActivityRefresh();
                                                              }});
      return;
    }
  }
  // Reached when another tab is selected or no special page has a root: there is nothing to
  // shrink, so the request goes out at once.
  _isSpecialInstanceExpiredHandling = false;
  RequestActivityRefresh();
}

// The handler for the answer does nothing here; only a failure refreshes the view from this
// method, with the data the client already has.
void InstanceEntryView::RequestActivityRefresh() {
  NetManager::Post(protos::GetAllActivity_C(), {this, [](const Ref<protos::GetAllActivity_S>&) {}},
                   {this, [this](int code) {
                      Log::Debug("InstanceEntryView could not refresh the activities: {0}", code);
                      RefreshUI();
                    }});
}

// Each id is set to 0 as its timer is closed, so a second call has no old id to close, and the
// next refresh of the oar or lottery sees that no countdown is running.
void InstanceEntryView::CloseSideTimers() {
  for (int* timer : {&LuckyOarTimerid, &LotteryTimerid, &_specialBtnActivityTimerId})
    Timer::CloseOneTimer(std::exchange(*timer, 0));
}

}  // namespace thornvale
