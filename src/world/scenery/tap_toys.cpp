/*
 * Answers taps on scenery with tweens. A movable piece shuttles between two places, a removable
 * one shrinks and is destroyed, and a bottle rocks by two swings that start each other in turn.
 * Tapping the bottle dispatches an event that sets a waiting Event2Move going.
 */
#include "world/scenery/tap_toys.h"

#include "core/event_system.h"
#include "engine/anim/tween.h"
#include "engine/base/random.h"

namespace thornvale {

void Click2Move::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  MoveOnTap();
}

void Click2Move::MoveOnTap() { GoToOtherPlace(2); }

void Click2Move::GoToOtherPlace(float seconds, Callback<> arrived) {
  // The running tween goes first, or two would pull at the node. The flag flips at departure, not
  // arrival, so a tap halfway turns the piece back.
  KillTweens(GetNode());
  TweenLocalMove(GetNode(), flag ? pos2 : pos1, seconds)->OnComplete(std::move(arrived));
  flag = !flag;
}

void Event2Move::Start() {
  OnTapDown::Start();
  BindEvent(LocalMessageType::OnFloatingbottleEvent);
}

void Event2Move::Move() {
  GoToOtherPlace(10, {this, [this] { canGetEvent = true; }});
}

void Event2Move::handleEvent(const EventObject&) {
  // Taking the flag here drops further events until the 10-second move arrives and gives it back.
  if (std::exchange(canGetEvent, false)) Move();
}

void Click2Remove::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  TweenScale(GetNode(), 0, 0.4f)->OnComplete({this, [this] { GetNode()->Destroy(); }});
}

void Shaking::Start() {
  OnTapDown::Start();
  ToShakingRight();
}

void Shaking::OnMyMouseDown() {
  OnTapDown::OnMyMouseDown();
  EventSystem::Instance().Dispatch(LocalMessageType::OnFloatingbottleEvent);
}

void Shaking::ToShakingRight() { Swing(Random::Range(10, 20), {this, &Shaking::ToShakingLeft}); }

void Shaking::ToShakingLeft() { Swing(-Random::Range(5, 15), {this, &Shaking::ToShakingRight}); }

void Shaking::Swing(int degrees, Callback<> then) {
  TweenRotate(GetNode(), Vec3(0, 0, degrees), Random::Range(5.0f, 8.0f))
      ->SetEase(Ease::Linear)
      ->OnComplete(std::move(then));
}

}  // namespace thornvale
