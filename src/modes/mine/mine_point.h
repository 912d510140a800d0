/*
 * Gives the mine its grid coordinates: steps to neighbours, distances, arithmetic and conversions
 * to and from the engine's vectors. Points are plain values, so each operation returns a new one
 * and leaves its operands unchanged. Nothing here knows the size of a grid, so a result may lie
 * outside it and the caller must check.
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/prelude.h"

namespace thornvale {

// A cell of the mine's grid: x grows to the right and y upwards.
struct MinePoint {
  int X = 0;
  int Y = 0;

  constexpr MinePoint() = default;
  constexpr MinePoint(int x, int y) : X(x), Y(y) {}
  explicit constexpr MinePoint(Vec2i v) : X(v.x), Y(v.y) {}
  // The z part is dropped, and the conversion back fills in 0.
  explicit constexpr MinePoint(Vec3i v) : X(v.x), Y(v.y) {}
  // Halves go to the even neighbour.
  MinePoint(float x, float y)
      : X(static_cast<int>(std::lrint(x))), Y(static_cast<int>(std::lrint(y))) {}
  // Rounds like the float constructor: (2.5, 3.5) becomes (2, 4).
  explicit MinePoint(Vec2 v) : MinePoint(v.x, v.y) {}
  explicit MinePoint(Vec3 v) : MinePoint(v.x, v.y) {}

  static const MinePoint Zero;
  static const MinePoint None;

  constexpr MinePoint Left() const { return {X - 1, Y}; }
  constexpr MinePoint Up() const { return {X, Y + 1}; }
  constexpr MinePoint Right() const { return {X + 1, Y}; }
  constexpr MinePoint Down() const { return {X, Y - 1}; }
  constexpr MinePoint LeftUp() const { return {X - 1, Y + 1}; }
  constexpr MinePoint RightUp() const { return {X + 1, Y + 1}; }
  constexpr MinePoint LeftDown() const { return {X - 1, Y - 1}; }
  constexpr MinePoint RightDown() const { return {X + 1, Y - 1}; }

  // Left, up, right, down.
  constexpr std::array<MinePoint, 4> Surrounded() const { return {Left(), Up(), Right(), Down()}; }
  // From the lower left round by the left, the top and the right.
  constexpr std::array<MinePoint, 8> EightSurrounded() const {
    return {LeftDown(), Left(), LeftUp(), Up(), RightUp(), Right(), RightDown(), Down()};
  }

  // The sum of the two distances.
  int Distance(MinePoint other) const { return std::abs(other.X - X) + std::abs(other.Y - Y); }
  // Either axis alone decides.
  bool IsClosest(MinePoint other) const {
    return std::abs(other.X - X) == 1 || std::abs(other.Y - Y) == 1;
  }

  explicit constexpr operator Vec2i() const { return {X, Y}; }
  explicit constexpr operator Vec3i() const { return {X, Y, 0}; }
  explicit operator Vec2() const { return {static_cast<float>(X), static_cast<float>(Y)}; }
  explicit operator Vec3() const { return {static_cast<float>(X), static_cast<float>(Y), 0.0f}; }

  constexpr MinePoint operator+(MinePoint other) const { return {X + other.X, Y + other.Y}; }
  constexpr MinePoint operator-(MinePoint other) const { return {X - other.X, Y - other.Y}; }
  // Stretches a step into a longer one: (2,2) + (-1,0) * 3 is (-1,2), three cells to the left.
  constexpr MinePoint operator*(int factor) const { return {X * factor, Y * factor}; }
  constexpr bool operator==(const MinePoint&) const = default;

  std::string ToString() const { return "[" + std::to_string(X) + "," + std::to_string(Y) + "]"; }
};

// The constants are defined down here because the struct must be complete before it can hold
// values of its own type.
inline constexpr MinePoint MinePoint::Zero{0, 0};
// Marks a missing point. Cells of a loaded grid have no negative coordinates, so it cannot be
// mistaken for one of them.
inline constexpr MinePoint MinePoint::None{-1, -1};

struct MinePointHash {
  size_t operator()(MinePoint point) const {
    // Mirrored points such as (1,2) and (2,1) share a hash; a hash container then tells them apart
    // by operator==.
    return std::hash<int>()(point.X) + std::hash<int>()(point.Y);
  }
};

}  // namespace thornvale
