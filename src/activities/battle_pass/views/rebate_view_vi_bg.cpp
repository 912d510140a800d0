/*
 * Moves two background pictures on small circles, driven by the events of an animation clip. An
 * event with a whole number as its argument can change the noise of both pictures, and every frame
 * Update advances their phases and places them around the rest positions that Start recorded.
 * Until an event sets a noise, both intensities are zero and the pictures stand still.
 */
#include "activities/battle_pass/views/rebate_view_vi_bg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/base/clock.h"
#include "engine/base/parse.h"
#include "engine/scene/node.h"
#include "engine/widgets/image.h"

namespace thornvale {
namespace {

constexpr char kViEvent[] = "ViEvent";
constexpr int kGentle = 8;
constexpr int kStrong = 0;
constexpr ViNoise kGentleFront{0.035f, 0.2f};
constexpr ViNoise kGentleBack{0.025f, 0.1f};
constexpr ViNoise kStrongFront{0.08f, 0.5f};
constexpr ViNoise kStrongBack{0.05f, 0.3f};
constexpr float kTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

void RebateView_ViBg::Start() {
  _isPlay = false;
  _frontRipple = {_front};
  _backRipple = {_back};
  for (Ripple* ripple : {&_frontRipple, &_backRipple}) {
    if (ripple->image) ripple->rest = ripple->image->GetNode()->AnchoredPosition();
  }
}

void RebateView_ViBg::ViEvent(int value) {
  if (value == kGentle) {
    _frontNoise = kGentleFront;
    _backNoise = kGentleBack;
  } else if (value == kStrong && _isPlay) {
    _isPlay = false;
    _frontNoise = kStrongFront;
    _backNoise = kStrongBack;
  }
}

void RebateView_ViBg::OnClipEvent(const ClipEvent& event) {
  if (event.name != kViEvent) return;
  if (const auto value = TryParseInt(event.argument)) ViEvent(*value);
}

void RebateView_ViBg::Update() {
  const float seconds = Clock::DeltaTime();
  Drift(_frontRipple, _frontNoise, seconds);
  Drift(_backRipple, _backNoise, seconds);
}

void RebateView_ViBg::Drift(Ripple& ripple, ViNoise noise, float seconds) {
  if (!ripple.image || noise.intensity <= 0) return;
  const auto node = ripple.image->GetNode();
  // A noise of intensity 1 shifts the texels by the picture's whole size.
  const Vec2 size = node->Size();
  // The shorter side sets the radius: a picture of 1000 by 800 at intensity 0.035 circles 28 units
  // from its rest position.
  const float reach = std::min(size.x, size.y) * noise.intensity;
  // Speed counts turns per second, so 0.2 takes 5 seconds for a circle. Wrapping at a full turn
  // keeps the phase small, where a float is still precise.
  ripple.phase = std::fmod(ripple.phase + seconds * noise.speed * kTurn, kTurn);
  node->SetAnchoredPosition({ripple.rest.x + reach * std::cos(ripple.phase),
                             ripple.rest.y + reach * std::sin(ripple.phase)});
}

}  // namespace thornvale
