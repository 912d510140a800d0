/*
 * Tracks the recharge of merge power and shows it in three places: the building's ready mark, the
 * countdown on its bubble and the balance in the dialogs. Each Refresh reply for power reaches the
 * tip, which opens or closes its timer and then refreshes the red mark. The bubble has no timer of
 * its own; it finds the tip through Ins() and reads the time left from the tip's timer. The
 * dialogs' counter works apart from both, with its own timer and its own requests.
 */
#include "modes/merge/merge_game_red_tip.h"

#include "buildings/red/red_const.h"
#include "buildings/red/red_manager.h"
#include "core/game.h"
#include "core/timer.h"
#include "engine/anim/tween.h"
#include "engine/base/run_local.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "net/net_response_package.h"
#include "net/send_msg_to_server.h"
#include "player/currency_data_module.h"
#include "protos/currency.h"
#include "tables/Currency.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr int kPower = static_cast<int>(CurrencyType::Power);
constexpr float kRingSeconds = 0.1f;
constexpr int kShortest = 2;

RunLocal<Handle<MergeGameRedTip>> Latest;

float SecondsPerPoint() {
  const auto row = Currency_currency::Get(kPower);
  // A missing row gives 0, so callers test for it before they divide by the result.
  return row ? static_cast<float>(row->RechargeRate) : 0;
}

void CloseIfOpen(int& timer) {
  // An id of 0 stands for no timer. The id is not reset here; both CloseTimer() methods do that
  // themselves.
  if (timer != 0 && Timer::IsTimerOpen(timer)) Timer::CloseOneTimer(timer);
}

Ref<protos::Refresh_S> PowerReply(const NetResponsePackage& reply) {
  const auto power = reply.GetData<protos::Refresh_S>();
  if (!power) throw std::runtime_error("Response type is not 'Refresh_S'");
  return power;
}

}  // namespace

Handle<MergeGameRedTip> MergeGameRedTip::Ins() { return *Latest; }

// A later tip replaces the earlier one, so the bubble follows the newest.
void MergeGameRedTip::Awake() { *Latest = Handle<MergeGameRedTip>(this); }

void MergeGameRedTip::Start() {
  IsShow = false;
  BindEvent(protos::Refresh_C::kId);
}

void MergeGameRedTip::OnDestroy() {
  baseObject::OnDestroy();
  UnBindEvent(protos::Refresh_C::kId);
}

void MergeGameRedTip::handleEvent(const EventObject& event) {
  if (event.m_eventId == protos::Refresh_C::kId) OnPower(event.Data<NetResponsePackage>());
}

// A timer still open from an earlier reply would run out early and mark the game ready while
// power still recharges, so it is closed before the next one opens.
void MergeGameRedTip::OnPower(const NetResponsePackage& reply) {
  // An error stops the countdown but leaves IsShow as it was, since the reply says nothing about
  // the power.
  if (reply.HasError()) return CloseTimer();
  const auto power = PowerReply(reply);
  // This check comes before CloseTimer(), so a reply about another currency cannot stop the power
  // countdown.
  if (power->currencyType != kPower) return;
  CloseTimer();
  // Here successful means that a point is still recharging, with nextSecond to go; otherwise the
  // game is marked ready at once.
  IsShow = !power->successful;
  if (power->successful) {
    timer = Timer::OpenOneTimerWithSecond(static_cast<float>(power->nextSecond),
                                          {this, [this](const Payload&) { OnRechargeCallBack(); }});
  }
  RefreshRed();
}

void MergeGameRedTip::OnRechargeCallBack() {
  // The end of the timer is enough to mark the game ready; no new reply is awaited.
  IsShow = true;
  RefreshRed();
}

void MergeGameRedTip::CloseTimer() {
  CloseIfOpen(timer);
  timer = 0;
}

void MergeGameRedTip::RefreshRed() const {
  RedManager::Instance().Refresh(RedConst::farm_MergeGame, Sid);
}

int RedNode_MergeGame::GetCountDownTime() {
  const auto tip = MergeGameRedTip::Ins();
  if (!tip || !Timer::IsTimerOpen(tip->timer)) return 0;
  // The cast drops the fraction: 2.9 seconds left gives 2, while 1.9 gives 1 and is then returned
  // as 0.
  const int left = static_cast<int>(Timer::GetRemainTimeToFloat(tip->timer));
  return left < kShortest ? 0 : left;
}

void RedNode_MergeGame::BindParts() {
  if (!timeCircle) timeCircle = GetNode()->FindDeep<Image>("timeCircle");
  if (!timeText) timeText = GetNode()->FindDeep<Text>("timeText");
}

void RedNode_MergeGame::SetCountDown() {
  BindParts();
  const auto tip = MergeGameRedTip::Ins();
  timerid = tip ? tip->timer : 0;
  countdowntime = GetCountDownTime();
  if (timeText) {
    timeText->GetNode()->SetActive(true);
    // The old timer component goes first, so that the label does not follow two timers.
    TimerComponent::DeSpawn(timeText->GetNode());
    AddTimerComponent(timeText->GetNode(), timerid, false);
  }
  alltime = SecondsPerPoint();
  // The ring shows the share still to wait: 30 seconds left at 120 a point fills a quarter.
  // Without a rate it is empty.
  circleUpdate(alltime > 0 ? countdowntime / alltime : 0);
  _routine.Cancel();
  if (countdowntime >= 1 && GetNode()->ActiveInTree()) RestartRoutine();
}

void RedNode_MergeGame::circleUpdate(float updateValue) {
  if (timeCircle) timeCircle->SetFillAmount(updateValue);
}

void RedNode_MergeGame::RestartRoutine() {
  _routine.Cancel();
  _routine = StartRoutine(waiteforsecondsUpdate());
}

// One routine runs at a time, so two calls in a frame still count a second a second.
Task<> RedNode_MergeGame::waiteforsecondsUpdate() {
  // Hiding the node ends the loop at its next check, and OnEnable() starts a new one. From 3 it
  // ticks to 2, 1 and 0, then stops.
  while (countdowntime >= 1 && GetNode()->ActiveInTree()) {
    co_await Delay(1);
    --countdowntime;
    // The previous tween is killed so that two never set the fill at once; the new one starts from
    // the fill now shown.
    if (tweener) tweener->Kill();
    const float from = timeCircle ? timeCircle->FillAmount() : 0;
    tweener = TweenValue(from, alltime > 0 ? countdowntime / alltime : 0, kRingSeconds,
                         {this, [this](float fill) { circleUpdate(fill); }});
  }
}

void RedNode_MergeGame::OnEnable() {
  BindParts();
  const auto tip = MergeGameRedTip::Ins();
  if (!tip || tip->timer <= 0 || !Timer::IsTimerOpen(tip->timer) || GetCountDownTime() <= 0) return;
  timerid = tip->timer;
  // The count stood still while the node was hidden, so it is read again from the timer. The ring
  // catches up at the first tick.
  countdowntime = GetCountDownTime();
  alltime = SecondsPerPoint();
  if (timeText) {
    TimerComponent::DeSpawn(timeText->GetNode());
    AddTimerComponent(timeText->GetNode(), timerid, false);
  }
  RestartRoutine();
}

void RedNode_MergeGame::OnDestroy() {
  // The routine and the tween both use this object, so they are stopped before the base class
  // tears it down.
  _routine.Cancel();
  if (tweener) tweener->Kill();
  baseObject::OnDestroy();
}

void MergeGamePower::OnEnable() {
  BindEvent(protos::Refresh_C::kId);
  BindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY);
}

void MergeGamePower::OnDisable() {
  UnBindEvent(protos::Refresh_C::kId);
  UnBindEvent(LocalMessageType::EVENT_UPDATE_CURRENCY);
  _timer = 0;
  // With the type reset, Initialize() has to run again after the object is enabled, or replies
  // about its currency no longer match.
  _currencyType = CurrencyType::UnKnow;
}

void MergeGamePower::Initialize(CurrencyType currencyType, int) {
  _currencyType = currencyType;
  // The balance known now is shown at once; the countdown waits for the reply to the request that
  // follows.
  Refresh();
  GetRemainTime();
}

void MergeGamePower::Refresh() {
  if (countTex) {
    countTex->SetText(std::to_string(Game::DataCurrency()->GetCurrencyNum(_currencyType)));
  }
}

void MergeGamePower::GetRemainTime() { SendMsgToServer::SendRefreshAutoIncrement(_currencyType); }

void MergeGamePower::handleEvent(const EventObject& event) {
  if (event.Type() == LocalMessageType::EVENT_UPDATE_CURRENCY) return Refresh();
  if (event.m_eventId != protos::Refresh_C::kId) return;
  const auto& reply = event.Data<NetResponsePackage>();
  if (reply.HasError()) return CloseTimer();
  const auto power = PowerReply(reply);
  if (power->currencyType != static_cast<int>(_currencyType)) return;
  if (!power->successful) return CloseTimer();
  _timer = Timer::OpenOneTimerWithSecond(static_cast<float>(power->nextSecond),
                                         {this, [this](const Payload&) { OnRechargeCallBack(); }});
  if (cdTex) {
    cdTex->GetNode()->SetActive(true);
    AddTimerComponent(cdTex->GetNode(), _timer);
  }
}

// Asking again keeps the countdown going from point to point, until a reply with successful unset
// hides it.
void MergeGamePower::OnRechargeCallBack() { GetRemainTime(); }

void MergeGamePower::CloseTimer() {
  CloseIfOpen(_timer);
  _timer = 0;
  if (cdTex) cdTex->GetNode()->SetActive(false);
}

}  // namespace thornvale
