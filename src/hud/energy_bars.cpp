/*
 * Animates the energy bar with its trailing bar and keeps the energy multiple's button in step
 * with the player's data. MoveEnergyBars picks its animation by comparing the shown energy with
 * the previous one, while stepping the multiple changes the data first and then redraws the button
 * from it.
 */
#include "hud/energy_bars.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/widgets/image.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "player/user_multiple_data_module.h"
#include "util/sprite_loading.h"

namespace thornvale {
namespace {

// A maximum of zero or less gives an empty bar instead of a division by zero. For example, 30 of
// 120 gives 0.25; a count above the maximum gives more than 1, as nothing is clamped here.
float Fraction(int count, int max) { return max > 0 ? static_cast<float>(count) / max : 0; }

void SetPulse(Handle<Node> button, bool on) {
  if (const auto pulse = button ? button->Get<Animator>() : Handle<Animator>())
    pulse->SetEnabled(on);
}

}  // namespace

void MoveEnergyBars(Handle<Slider> bar, Handle<Slider> trail, int shown, int previous, int maxVigor,
                    const EnergyBarTimes& times) {
  if (!bar || !trail) return;
  const float fraction = Fraction(shown, maxVigor);
  if (shown < previous) {
    KillTweens(trail, true);
    bar->SetValue(fraction);
    // The slide starts from where the trail stands now, not from `previous`, so a second loss in
    // the middle of a slide carries on without a jump. It runs on unscaled time.
    TweenValue(trail->Value(), fraction, times.trailSeconds,
               {trail, [trail](float v) { trail->SetValue(v); }})
        ->SetDelay(times.trailDelay)
        ->SetUnscaled()
        ->SetTarget(trail);
    return;
  }
  // An unchanged count also comes this way, which brings the trail level with the bar at the end.
  KillTweens(bar, true);
  TweenValue(bar->Value(), fraction, times.riseSeconds, {bar, [bar](float v) { bar->SetValue(v); }})
      ->SetTarget(bar)
      ->OnComplete({trail, [trail, fraction] { trail->SetValue(fraction); }});
}

void ShowEnergyMultiple(Handle<Node> button, Handle<Text> label) {
  const auto multiples = Injected<UserMultipleDataModuleImpl>();
  if (!multiples || !button || !label) return;
  label->SetText("x" + std::to_string(multiples->GetCurMultiple()));
  const bool most = multiples->IsMaxCurMultiple();
  LoadSprite(button->Get<Image>(), most ? "UI_fanbei" : "UI_fanbei_1");
  label->outlineColor = *Color::Parse(most ? "#552a00" : "#002473");
}

void StopEnergyPulse(Handle<Node> button) { SetPulse(button, false); }

int StepEnergyMultiple(Handle<Node> button, Handle<Text> label) {
  const int multiple = Injected<UserMultipleDataModuleImpl>()->SetCurMultiple();
  ShowEnergyMultiple(button, label);
  // Switching the animator off and on again restarts a pulse that is already running.
  SetPulse(button, false);
  SetPulse(button, true);
  if (button) {
    button->SetActive(false);
    button->SetActive(true);
  }
  return multiple;
}

}  // namespace thornvale
