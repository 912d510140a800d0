/*
 * Paints small pictures in memory and checks what is worked out from their clear pixels: how far
 * each corner can be cut, and which cells of a coarse grid count as covered. Expected values come
 * from the geometry of the painted shapes. Both tests leave room for texture filtering, so an
 * opaque pixel counts a little beyond its own edge.
 */
#include "engine/render/clear_corners.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int kSide = 64;
constexpr float kReach = 4.0f / kSide;  // Two pixels across and two down.

Bitmap Painted(const std::function<bool(float s, float t)>& opaque) {
  // Pixels that are not opaque are left as the new bitmap has them, so this relies on a bitmap
  // starting out clear.
  Bitmap bitmap(kSide, kSide);
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      if (opaque((x + 0.5f) / kSide, (y + 0.5f) / kSide)) bitmap.At(x, y) = {255, 255, 255, 255};
    }
  }
  return bitmap;
}

TEST(ClearCornersTest, CutsWhatIsClearAndKeepsRoomForFiltering) {
  struct Case {
    const char* what;
    std::function<bool(float, float)> opaque;
    float least, most;  // Of every cut: as near the opaque pixels as filtering lets it come.
  };
  // Cuts are measured as s + t from the corner. The disc comes nearest at 1 - sqrt(0.5), about
  // 0.293; less kReach, 0.0625, that leaves about 0.230. The bottom row leaves the top corners
  // clear, yet no cut is expected there either.
  const Case cases[] = {
      {"a tile's diamond",
       [](float s, float t) { return std::abs(s - 0.5f) + std::abs(t - 0.5f) < 0.5f; },
       0.5f - kReach, 0.5f - kReach + 0.02f},
      {"a disc", [](float s, float t) { return std::hypot(s - 0.5f, t - 0.5f) < 0.5f; },
       1 - std::sqrt(0.5f) - kReach - 0.02f, 1 - std::sqrt(0.5f) - kReach + 0.02f},
      {"a full square", [](float, float) { return true; }, 0, 0},
      {"only its bottom row", [](float, float t) { return t > 0.98f; }, 0, 0},
      {"nothing", [](float, float) { return false; }, 0, 0},
  };
  for (const Case& each : cases) {
    for (const float cut : ClearCorners::Of(Painted(each.opaque)).cuts) {
      EXPECT_GE(cut, each.least) << each.what;
      EXPECT_LE(cut, each.most) << each.what;
    }
  }
}

TEST(CoverageTest, HoldsTheCellsWhereAPictureIsNotClearAndThePixelBeyond) {
  const Coverage disc =
      Coverage::Of(Painted([](float s, float t) { return std::hypot(s - 0.5f, t - 0.5f) < 0.5f; }));
  // The cells below are counted from kMostCells, so another grid size must stop the test here.
  ASSERT_EQ(disc.columns, Coverage::kMostCells);
  EXPECT_FALSE(disc.Covers(0, 0));
  EXPECT_FALSE(disc.Covers(Coverage::kMostCells - 1, Coverage::kMostCells - 1));
  EXPECT_TRUE(disc.Covers(Coverage::kMostCells / 2, Coverage::kMostCells / 2));
  // The disc touches the left edge at half height, unlike in the corners.
  EXPECT_TRUE(disc.Covers(0, Coverage::kMostCells / 2));

  // One pixel at the left edge of the second cell: filtering reaches into the first.
  Bitmap dot(kSide, kSide);
  constexpr int kCell = kSide / Coverage::kMostCells;
  dot.At(kCell, 0) = {255, 255, 255, 255};
  const Coverage reach = Coverage::Of(dot);
  EXPECT_TRUE(reach.Covers(0, 0));
  EXPECT_TRUE(reach.Covers(1, 0));
  EXPECT_FALSE(reach.Covers(2, 0));
  EXPECT_FALSE(reach.Covers(1, 1));

  // With fewer pixels than kMostCells each way, each pixel gets its own cell.
  const Coverage small = Coverage::Of(Bitmap(4, 2));
  EXPECT_EQ(small.columns, 4);
  EXPECT_EQ(small.rows, 2);
  EXPECT_FALSE(small.Covers(3, 1));
}

}  // namespace
}  // namespace engine
