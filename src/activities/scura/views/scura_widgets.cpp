/*
 * Small components that animate their own node: a fade-in, a timed shake and a ticking hand. The
 * fade is handed to a tween, while the other two advance in Update by frame time and do nothing
 * until switched on.
 */
#include "activities/scura/views/scura_widgets.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/base/clock.h"
#include "engine/widgets/image.h"

namespace thornvale {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kTickSeconds = 1.5f;
constexpr float kTickDegrees = -90;

}  // namespace

void CheckAnim::Awake() { _img = GetNode()->Get<engine::Image>(); }

void CheckAnim::Show(Callback<> done) {
  GetNode()->SetActive(true);
  if (!_img) _img = GetNode()->Get<engine::Image>();
  if (!_img) {
    // Without an image there is nothing to fade, but a caller waiting on `done` must still go on.
    if (done) done();
    return;
  }
  KillTweens(_img);
  _img->color = Color(1, 1, 1, 0);
  TweenFade(_img, 1, kFadeSeconds)->OnComplete(std::move(done));
}

void ScuraChestShake::StartShake() {
  // Restarting midway would record the displaced pose as the original.
  if (isShaking) return;
  originalPosition = GetNode()->LocalPosition();
  originalScale = GetNode()->LocalScale();
  isShaking = true;
  shakeTimer = 0;
}

void ScuraChestShake::StopShake() {
  // Before a first shake the stored pose is only a default and must not be applied.
  if (!isShaking) return;
  isShaking = false;
  GetNode()->SetLocalPosition(originalPosition);
  GetNode()->SetLocalScale(originalScale);
}

void ScuraChestShake::Update() {
  if (!isShaking) return;
  const auto t = static_cast<float>(engine::Clock::Time());
  // Offsets start from the stored pose, so they never add up.
  GetNode()->SetLocalPosition(originalPosition + Vec3(shakeAmount * std::sin(t * shakeSpeed),
                                                      shakeAmount * std::cos(t * shakeSpeed), 0));
  GetNode()->SetLocalScale(originalScale * (1 + scaleAmount * std::sin(t * scaleSpeed)));
  shakeTimer += engine::Clock::DeltaTime();
  if (shakeTimer >= shakeDuration) StopShake();
}

void TimerPointerAnim::Update() {
  if (!open) return;
  time += engine::Clock::DeltaTime();
  if (time < kTickSeconds) return;
  // Overshoot is dropped: a tick at 1.52 seconds restarts from 0.
  time = 0;
  const Vec3 angles = GetNode()->LocalAngles();
  GetNode()->SetLocalAngles(angles + Vec3(0, 0, kTickDegrees));
}

}  // namespace thornvale
