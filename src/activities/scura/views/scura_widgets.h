#pragma once

#include "core/prelude.h"
#include "engine/base/math.h"
#include "engine/scene/node.h"

namespace thornvale {

// A check mark that fades in.
class CheckAnim : public Component {
 public:
  // Shows the mark, and calls `done` once it has faded in.
  void Show(Callback<> done = {});

 protected:
  void Awake() override;

 private:
  Handle<engine::Image> _img;
};

// A chest that wobbles and swells for a moment, then stands as it stood.
class ScuraChestShake : public Component {
 public:
  float shakeAmount = 10;
  float shakeSpeed = 10;
  float scaleAmount = 0.1f;
  float scaleSpeed = 1;
  float shakeDuration = 1;

  void Fields(auto& visit) {
    visit("shakeAmount", shakeAmount);
    visit("shakeSpeed", shakeSpeed);
    visit("scaleAmount", scaleAmount);
    visit("scaleSpeed", scaleSpeed);
    visit("shakeDuration", shakeDuration);
  }

  // A shake that runs goes on.
  void StartShake();
  void StopShake();
  bool IsShaking() const { return isShaking; }

 protected:
  void Update() override;

 private:
  Vec3 originalPosition{0};
  Vec3 originalScale{1};
  bool isShaking = false;
  float shakeTimer = 0;
};

// A clock hand that ticks a quarter turn every second and a half while it is shown.
class TimerPointerAnim : public Component {
 protected:
  void OnEnable() override { open = true; }
  void OnDisable() override { open = false; }
  void Update() override;

 private:
  float time = 0;
  bool open = false;
};

}  // namespace thornvale
