/*
 * Draws the board's two kinds of cell from the same order record and reports a choice through the
 * callback handed to SetInfo. The board calls SetInfo again on cells it reuses, so a refill must
 * replace what the former order left behind. The grid cell picks its look from the order's state
 * and borrows its wait countdown from the module. The taken-order cell owns its deadline timer
 * instead: it closes that timer before it takes another order or is destroyed, and asks the module
 * for the re-set when time is up.
 */
#include "activities/scura/views/time_limit_activity_cells.h"

#include "activities/scura/scura_replies.h"
#include "activities/scura/scura_utility.h"
#include "activities/scura/time_limit_activity_module.h"
#include "activities/scura/views/scura_widgets.h"
#include "core/container.h"
#include "core/event_system.h"
#include "core/game.h"
#include "core/string_utils.h"
#include "core/time_util.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/widgets/toggle.h"
#include "protos/activity_records.h"
#include "services/guide/guide_service.h"
#include "tables/LimitTimeActivity.h"
#include "tables/TActivityQuenloLibrary.h"
#include "ui/common/asset_icons.h"
#include "ui/view_kit.h"
#include "util/time_ex.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr char kWaitIcon[] = "icon_activity_01_A";
constexpr int kGuidedGrid = 1;
constexpr float kCheckDelay = 0.1f;
constexpr float kBeforeFlight = 1;
constexpr float kFlight = 1;
constexpr float kShrink = 0.5f;
constexpr float kAfterFlight = 0.2f;

Ref<TimeLimitActivityModule> Scura() { return Injected<TimeLimitActivityModule>().Get(); }

// Gives an empty string when the table has no row for the order; callers test for that and keep
// the sprite they already show.
std::string OrderIcon(const protos::QuenloLibraryTaskBean& bean) {
  const auto row = TActivityQuenloLibrary_Data::Get(bean.primaryKey);
  return row ? row->TsakIcon : "";
}

void Show(const Handle<engine::Image>& image, bool shown) {
  if (image) image->GetNode()->SetActive(shown);
}

}  // namespace

// The view's detail panel reaches this too, through CheckTaskTypeConfig, so cells and panel format
// a reward alike.
void ShowOrderReward(Handle<Text> text, int num) {
  if (!text) return;
  text->SetText(StringUtils::FormatCurrency(num, 1));
  SelfSetActive(ViewTools::FindByPath(text->GetNode(), "diamondDiscount"), false);
}

// Parts absent from the prefab stay null, so later code tests each handle before use. Needs to run
// before Redraw can reach any widget.
void TimeLimitActivityItem::Awake() {
  ToggleSelf = GetNode()->Get<engine::Toggle>();
  _orderIconImg = Find<Image>("Bg/Icon");
  _rewardIconImg = Find<Image>("Bg/Reward/RewardIcon");
  _rewardNumTxt = Find<Text>("Bg/Reward/RewardTxt");
  _numTxt = Find<Text>("Bg/Icon/NumTxt");
  _itemBg = Find<Image>("Bg");
  _itemChooseObj = Find<Image>("Bg/ChooseItem");
  _waitBg = Find<Image>("WaitBg");
  _waitChooseObj = Find<Image>("WaitBg/Choose");
  _timerTxt = Find<Text>("WaitBg/Timer/TimerText");
  if (ToggleSelf) ToggleSelf->onValueChanged.Set({this, &TimeLimitActivityItem::OnToggle});
}

void TimeLimitActivityItem::SetInfo(const Ref<protos::QuenloLibraryTaskBean>& data,
                                    OrderChosen action,
                                    const Ref<LimitTimeActivity_LimitTime>& locallimitData) {
  _itemData = data;
  _chooseAction = std::move(action);
  Redraw();
  // The reward picture comes from the activity's table row, not from the order; without a row the
  // former sprite stays.
  if (locallimitData && _rewardIconImg) LoadSprite(_rewardIconImg, locallimitData->dressID);
}

// A taken order (RECEIVE) hides the whole grid, a DISCARD order shows the wait side, and any other
// state shows the offer side. The reward and count texts are written in all three cases.
void TimeLimitActivityItem::Redraw() {
  if (!_itemData) return;
  const auto& order = *_itemData;
  if (ScuraUtility::Is(order, GridState::RECEIVE)) {
    GetNode()->SetActive(false);
    if (ToggleSelf) ToggleSelf->SetOn(true);
  } else {
    GetNode()->SetActive(true);
    const bool waits = ScuraUtility::Is(order, GridState::DISCARD);
    if (waits) {
      if (_orderIconImg) LoadSprite(_orderIconImg, std::string(kWaitIcon));
    } else if (const std::string icon = OrderIcon(order); !icon.empty() && _orderIconImg) {
      LoadSprite(_orderIconImg, icon);
    }
    Show(_itemBg, !waits);
    Show(_waitBg, waits);
    if (ToggleSelf) {
      // The toggle drives one choice mark at a time, so it is pointed at the mark of the side now
      // shown. The other mark must be hidden by hand, or a reused cell could keep it lit from its
      // former state.
      ToggleSelf->whenOn = waits ? (_waitChooseObj ? _waitChooseObj->GetNode() : Handle<Node>())
                                 : (_itemChooseObj ? _itemChooseObj->GetNode() : Handle<Node>());
      Show(waits ? _itemChooseObj : _waitChooseObj, false);
      ToggleSelf->SetOn(false);
    }
    const auto& waiting = Scura()->AllGiveUpTimerDic();
    const auto found = waiting.find(order.taskId);
    // The module owns this countdown and files it under taskId; the cell only attaches its label
    // and never closes the timer.
    if (waits && _timerTxt && found != waiting.end())
      AddTimerComponent(_timerTxt->GetNode(), found->second);
  }
  ShowOrderReward(_rewardNumTxt, order.rewardNumber);
  if (_numTxt) _numTxt->SetText("x" + std::to_string(order.completeNumber));
}

void TimeLimitActivityItem::OnToggle(bool isOn) {
  if (_itemData && _itemData->taskId == kGuidedGrid && Game::Guide()->HasGoingGuide())
    Game::Guide()->Next();
  // Turning off reports nothing, so moving the choice between two cells of a group gives one
  // report, from the cell turned on.
  if (isOn && _chooseAction) _chooseAction(_itemData);
}

void TimeLimitActivityReceiveItem::Awake() {
  ToggleSelf = GetNode()->Get<engine::Toggle>();
  if (ToggleSelf) {
    // The handler reads _bean and _chooseAction when it fires, so a later SetInfo needs no new
    // binding.
    ToggleSelf->onValueChanged.Set({this, [this](bool isOn) {
                                      if (isOn && _chooseAction) _chooseAction(_bean);
                                    }});
  }
}

void TimeLimitActivityReceiveItem::OnDestroy() {
  // The timer's callback holds this cell, so it must not outlive it.
  CloseDeadline();
  BaseItem::OnDestroy();
}

void TimeLimitActivityReceiveItem::SetInfo(const Ref<BaseUIView>& view,
                                           const Ref<protos::QuenloLibraryTaskBean>& bean,
                                           OrderChosen action) {
  // Comes first because a reused cell may still run the former order's timer, which would re-set
  // that order from a cell that now shows another.
  CloseDeadline();
  _activityView = view;
  _bean = bean;
  _chooseAction = std::move(action);
  // Passing true keeps a refill from starting the flight, even for an order at its full count.
  SetComponentValue(true);
  RestartDeadline();
}

void TimeLimitActivityReceiveItem::SetToggleOn() {
  if (ToggleSelf) ToggleSelf->SetOn(true);
}

// Only a taken order at its full count flies: 5 of 5 with ignoreFly false calls Fly, while 4 of 5,
// or 5 of 5 with ignoreFly true, just hides the check.
void TimeLimitActivityReceiveItem::SetComponentValue(bool ignoreFly) {
  const Handle<Node> check = _receiveCheck ? _receiveCheck->GetNode() : Handle<Node>();
  if (!_bean) {
    SelfSetActive(check, false);
    return;
  }
  if (ScuraUtility::Is(*_bean, GridState::RECEIVE)) {
    if (_bean->currentNumber < _bean->completeNumber || ignoreFly) {
      SelfSetActive(check, false);
    } else {
      Fly();
    }
  }
  if (_receiveItemIcon && !ScuraUtility::Is(*_bean, GridState::DISCARD)) {
    if (const std::string icon = OrderIcon(*_bean); !icon.empty())
      LoadSprite(_receiveItemIcon, icon);
  }
  ShowOrderReward(_receiveRewardTxt, _bean->rewardNumber);
}

// A passed deadline asks for the re-set at once. The countdown is rounded up to whole seconds,
// so that its timer fires only once the server also counts the order's time as over.
void TimeLimitActivityReceiveItem::RestartDeadline() {
  const int seconds = ScuraSecondsUntilPassed(_bean->getTaskFinishTime);
  if (seconds < 1) {
    Scura()->ResetTimedOutOrder(*_bean);
    EventSystem::Instance().Dispatch(LocalMessageType::RefreshLimitActivity);
    return;
  }
  CloseDeadline();
  // The callback keeps its own reference, so the order re-set is the one this timer was opened
  // for.
  const Ref<protos::QuenloLibraryTaskBean> order = _bean;
  _curReceiveTimeID = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds),
                                                    {this, [this, order](const Payload&) {
                                                       Scura()->ResetTimedOutOrder(*order);
                                                       CloseDeadline();
                                                     }});
  EventSystem::Instance().Dispatch(LocalMessageType::RefreshLimitActivity);
  if (_receiveItemTimeTxt) AddTimerComponent(_receiveItemTimeTxt->GetNode(), _curReceiveTimeID);
}

// An id of 0 means no timer. Clearing it makes a second call harmless, which matters since
// SetInfo, RestartDeadline, the timer's own callback and OnDestroy all come here.
void TimeLimitActivityReceiveItem::CloseDeadline() {
  if (_curReceiveTimeID != 0 && Timer::IsTimerOpen(_curReceiveTimeID))
    Timer::CloseOneTimer(_curReceiveTimeID);
  _curReceiveTimeID = 0;
}

// The done order's score flies to the view's score, and the cell hides until the next rebuild.
void TimeLimitActivityReceiveItem::Fly() {
  const Handle<Node> target = _activityView ? _activityView->Find("RankValue") : Handle<Node>();
  if (!target || !_receiveItemBg) return;
  if (_seq) _seq->Kill();
  const Handle<Node> flier = _receiveItemBg;
  const Handle<Node> cell = GetNode();
  const auto seq = TweenSequence(cell);
  _seq = seq;
  // Keep::World holds the score where it is on screen while its parent changes; the return to the
  // cell below does the same.
  seq->AppendCallback({this, [flier, target] { flier->SetParent(target, Keep::World); }});
  seq->AppendInterval(kCheckDelay);
  seq->AppendCallback(
      {this, [this] {
         if (!_receiveCheck) return;
         KillTweens(_receiveCheck->GetNode());
         _receiveCheck->Show(
             {this, [this] {
                if (_receiveScoreItem)
                  SelfSetActive(
                      ViewTools::FindByPath(_receiveScoreItem, "RewardTxt/diamondDiscount"), false);
              }});
       }});
  seq->AppendInterval(kBeforeFlight);
  // The target's position is read once, while the sequence is being built, so the flight does not
  // follow a target that moves later.
  seq->Append(TweenMove(flier, target->Position(), kFlight));
  seq->Append(TweenScale(flier, 0.0f, kShrink));
  seq->AppendCallback({this, [flier, cell] { flier->SetParent(cell, Keep::World); }});
  seq->AppendInterval(kAfterFlight);
  // The cell is reused after this, so scale and place are put back once it is hidden. Without that
  // the score would stay at scale 0 the next time RebuildBoard shows the cell.
  seq->AppendCallback({this, [flier, cell] {
                         cell->SetActive(false);
                         flier->SetLocalScale(1.0f);
                         flier->SetLocalPosition(Vec3(0));
                       }});
  seq->Play();
}

}  // namespace thornvale
