/*
 * Maps progress from 0 to 1 onto eased progress. One formula per shape gives the In form, and
 * Evaluate derives Out and InOut from it by mirroring. The Ease values are split by arithmetic, so
 * their order must match Shape.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// In the order of Ease, which lists In, Out and InOut for each.
enum class Shape { Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce };

float Bounces(float t) {
  const auto arc = [t](float middle, float lowest) {
    return 7.5625f * (t - middle / 2.75f) * (t - middle / 2.75f) + lowest;
  };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Shape shape, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (shape) {
    case Shape::Sine:
      return 1 - std::cos(t * kPi / 2);
    case Shape::Quad:
      return t * t;
    case Shape::Cubic:
      return t * t * t;
    case Shape::Quart:
      return t * t * t * t;
    case Shape::Quint:
      return t * t * t * t * t;
    case Shape::Expo:
      // This gives about 0.001 at 0, so the exact ends come from the checks in Evaluate.
      return std::exp2(10 * (t - 1));
    case Shape::Circ:
      return 1 - std::sqrt(1 - t * t);
    case Shape::Elastic:
      return -std::exp2(10 * (t - 1)) * std::sin((t - 1.075f) * 2 * kPi / 0.3f);
    case Shape::Back:
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    case Shape::Bounce:
      return 1 - Bounces(1 - t);
  }
  return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // Index 4 is shape 1, Quad, with remainder 1, Out. Values before InSine are negative here and
  // stay linear.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  if (index < 0) return t;
  const auto shape = static_cast<Shape>(index / 3);
  if (index % 3 == 0) return EaseIn(shape, t);
  if (index % 3 == 1) return 1 - EaseIn(shape, 1 - t);
  // Each half is the In curve at half size, the second one turned about the middle: Quad at 0.75
  // gives 1 - 0.25 / 2 = 0.875.
  return t < 0.5f ? EaseIn(shape, 2 * t) / 2 : 1 - EaseIn(shape, 2 - 2 * t) / 2;
}

}  // namespace engine
