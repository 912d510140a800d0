/*
 * Switches a building between two sets of tweens, its default ones and those of an effect. Play
 * starts a set and clears the count of finished tweens; OnEffectComplete counts them and, after
 * the last, returns to the default set.
 */
#include "buildings/unveiling/building_tween.h"

#include "core/log.h"

namespace thornvale {
namespace {

constexpr const char* kName = "BuildingTween";

void Pause(const BuildingTween::Tweens& tweens, bool pause) {
  for (const auto& tween : tweens) {
    // Tweens that are switched off are passed over, both on pausing and on resuming.
    if (tween->Enabled()) tween->isPlayerPause = pause;
  }
}

void Stop(const BuildingTween::Tweens& tweens) {
  for (const auto& tween : tweens) {
    // Rewound before being switched off, so the building is left in the tween's first state.
    tween->ResetToBeginning();
    tween->SetEnabled(false);
  }
}

}  // namespace

void BuildingTween::Awake() {
  defaultTweens = GetNode()->GetAll<UITweener>();
  // Only tweens enabled at this moment count as default; one that starts disabled is left out for
  // good.
  std::erase_if(defaultTweens, [](const auto& tween) { return !tween->Enabled(); });
}

void BuildingTween::Play(const Tweens& tweens) {
  if (renderer) renderer->SetEnabled(true);
  effectIndex = 0;
  for (const auto& tween : tweens) {
    tween->SetEnabled(true);
    tween->PlayForward();
  }
}

void BuildingTween::PauseDefault(bool pause) {
  Pause(defaultTweens, pause);
  Log::Debug("{0}.PauseDefault() pause={1}", kName, pause);
}

void BuildingTween::PauseEffect(bool pause) {
  Pause(effectTweens, pause);
  Log::Debug("{0}.PauseEffect() pause={1}", kName, pause);
}

void BuildingTween::StopDefault() {
  Stop(defaultTweens);
  Log::Debug("{0}.StopDefault()", kName);
}

void BuildingTween::StopEffect() {
  Stop(effectTweens);
  Log::Debug("{0}.StopEffect()", kName);
}

void BuildingTween::OnEffectComplete() {
  Log::Debug("{0}.OnEffectComplete()", kName);
  // With three effect tweens, the first two calls return here and the third goes on.
  if (++effectIndex < std::ssize(effectTweens)) return;
  for (const auto& tween : effectTweens) tween->SetEnabled(false);
  PlayDefault();
}

}  // namespace thornvale
