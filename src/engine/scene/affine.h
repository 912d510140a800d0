#pragma once

#include "engine/base/math.h"

namespace engine {

// A placement in the plane: a point (x, y) lands on origin + x * xAxis + y * yAxis.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{0, 0};

  static Affine Translation(Vec2 offset) { return {{1, 0}, {0, 1}, offset}; }
  static Affine Scaling(Vec2 scale) { return {{scale.x, 0}, {0, scale.y}, {0, 0}}; }
  // Counter-clockwise, in degrees.
  static Affine Rotation(float degrees);

  Vec2 Apply(Vec2 point) const { return origin + ApplyToVector(point); }
  Vec2 ApplyToVector(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
  // The upright box around the placed rectangle.
  Rect Apply(const Rect& rect) const;
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
  // A flattened placement has no inverse; the result then takes every point to zero.
  Affine Inverse() const;

  // `inner` first, then this.
  Affine operator*(const Affine& inner) const {
    return {ApplyToVector(inner.xAxis), ApplyToVector(inner.yAxis), Apply(inner.origin)};
  }
};

}  // namespace engine
