/*
 * Starts, closes and shrinks away an entry's countdown display; the id that starting gives must
 * come back to the close, which treats zero or less as no timer.
 */
#include "instances/entry/entry_countdown.h"

#include "engine/anim/tween.h"
#include "engine/widgets/text.h"
#include "util/node_extensions.h"
#include "util/timer_component.h"

namespace thornvale {
namespace {

constexpr float kShrinkSeconds = 0.3f;

}  // namespace

int StartEntryCountdown(Handle<Node> timer, Handle<Node> timerText, int seconds,
                        std::optional<Color> color, Timer::Handler then) {
  SelfSetActive(timer, true);
  const int timerId = Timer::OpenOneTimerWithSecond(static_cast<float>(seconds), std::move(then));
  AddTimerComponent(timerText, timerId);
  // Without a colour the text keeps the tint it already had.
  if (const auto text = timerText ? timerText->Get<engine::Text>() : nullptr; text && color)
    text->color = *color;
  return timerId;
}

void CloseEntryCountdown(Handle<Node> timerText, int timerId) {
  if (timerId <= 0) return;
  TimerComponent::DeSpawn(timerText);
  Timer::CloseOneTimer(timerId);
}

Ref<engine::Tween> ShrinkEntryAway(Handle<Node> entry) {
  // Hiding waits for the end of the tween, so the 0.3 seconds of shrinking stay visible.
  return engine::TweenScale(entry, 0.f, kShrinkSeconds)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete({entry, [entry] { entry->SetActive(false); }});
}

}  // namespace thornvale
