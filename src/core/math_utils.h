#pragma once

#include <cmath>

#include "core/prelude.h"

namespace thornvale::MathUtils {

inline bool IsZero(float number) { return std::abs(number) < 0.0001f; }

inline float GetDistance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
// The point `length` beyond b, on the ray from a.
inline Vec2 GetLinePoint(Vec2 a, Vec2 b, float length) {
  return b + (b - a) * length / GetDistance(a, b);
}
// From b at a scale of 0 to a at 1.
inline Vec2 GetInerPoint(Vec2 a, Vec2 b, float scale) { return b - (b - a) * scale; }

}  // namespace thornvale::MathUtils
