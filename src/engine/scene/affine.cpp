/*
 * Turns, bounds and inverts placements, treating the two axes as columns of a 2x2 matrix.
 */
#include "engine/scene/affine.h"

namespace engine {

Affine Affine::Rotation(float degrees) {
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {{cos, sin}, {-sin, cos}, {0, 0}};
}

Rect Affine::Apply(const Rect& rect) const {
  const Vec2 center = Apply(rect.center());
  // Absolute values keep turned or mirrored axes from cancelling: 2 by 1 turned 90 degrees reaches
  // (0.5, 1).
  const Vec2 reach = (glm::abs(xAxis * rect.width) + glm::abs(yAxis * rect.height)) / 2.0f;
  return Rect::FromMinMax(center - reach, center + reach);
}

Affine Affine::Inverse() const {
  const float determinant = Determinant();
  if (determinant == 0) return Scaling({0, 0});
  Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant};
  // Uses the axes inverted just above, so that the old origin lands on zero.
  inverse.origin = -inverse.ApplyToVector(origin);
  return inverse;
}

}  // namespace engine
