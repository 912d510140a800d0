#pragma once

#include "engine/anim/clip_player.h"
#include "engine/base/math.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}  // namespace engine

namespace thornvale {

// How strongly and how fast one of the background's pictures ripples.
struct ViNoise {
  float intensity = 0;
  float speed = 0;
};

// The pass's animated background: two pictures that ripple gently once the opening animation
// says so, and more strongly at its climax. The engine draws no noise shader, so each picture
// drifts on its own slow circle instead, as far and as fast as the noise would move it.
class RebateView_ViBg : public Component, public ClipEventHandler {
 public:
  Handle<Image> _front;
  Handle<Image> _back;
  bool _isPlay = false;

  void Fields(auto& visit) {
    visit("_front", _front);
    visit("_back", _back);
    visit("_isPlay", _isPlay);
  }

  // 8 starts the gentle ripple; 0 the strong one, once, while `_isPlay` is set.
  void ViEvent(int value);
  void OnClipEvent(const ClipEvent& event) override;

  ViNoise FrontNoise() const { return _frontNoise; }
  ViNoise BackNoise() const { return _backNoise; }

 protected:
  void Start() override;

 private:
  struct Ripple {
    Handle<Image> image;
    Vec2 rest;
    float phase = 0;
  };

  void Update() override;
  static void Drift(Ripple& ripple, ViNoise noise, float seconds);

  ViNoise _frontNoise;
  ViNoise _backNoise;
  Ripple _frontRipple;
  Ripple _backRipple;
};

// The scraps pass's background, alike in every way.
class ScrapsRebateView_ViBg : public RebateView_ViBg {};

}  // namespace thornvale
