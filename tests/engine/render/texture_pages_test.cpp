/*
 * Checks how ShelfPacker lays pictures out in rows on a page, and how WithRepeatedEdges widens a
 * bitmap by its own outermost pixels. The packer is judged by what it returns: Place gives a
 * corner or nothing, and Free takes that corner back with the size that was placed there. Corners
 * are compared exactly where the shelf rule fixes them, and only for bounds and overlap in the
 * first test.
 */
#include "engine/render/texture_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

struct Placed {
  Vec2i corner, size;
};

// Edges that only touch do not overlap: a picture 30 wide at x 0 beside another at x 30 gives 30 <
// 30, which is false.
bool Overlap(const Placed& a, const Placed& b) {
  return a.corner.x < b.corner.x + b.size.x && b.corner.x < a.corner.x + a.size.x &&
         a.corner.y < b.corner.y + b.size.y && b.corner.y < a.corner.y + a.size.y;
}

TEST(ShelfPackerTest, PlacesPicturesApartWithinThePageUntilItIsFull) {
  ShelfPacker packer({100, 100});
  std::vector<Placed> placed;
  const Vec2i sizes[] = {{30, 20}, {50, 17}, {30, 20}, {100, 8}, {45, 40}, {45, 33}, {10, 20}};
  for (const Vec2i size : sizes) {
    const std::optional<Vec2i> corner = packer.Place(size);
    ASSERT_TRUE(corner) << size.x << "x" << size.y;
    const Placed it{*corner, size};
    EXPECT_GE(it.corner.x, 0);
    EXPECT_GE(it.corner.y, 0);
    EXPECT_LE(it.corner.x + size.x, 100);
    EXPECT_LE(it.corner.y + size.y, 100);
    for (const Placed& other : placed) EXPECT_FALSE(Overlap(it, other));
    placed.push_back(it);
  }
  EXPECT_FALSE(packer.Place({10, 10})) << "the page has no room for a new shelf";
  EXPECT_FALSE(packer.Place({101, 1})) << "wider than the page";
  EXPECT_FALSE(packer.Place({0, 5}));
}

TEST(ShelfPackerTest, SharesAShelfOnlyWithPicturesAtMostAQuarterLower) {
  ShelfPacker packer({100, 100});
  EXPECT_EQ(packer.Place({10, 40}), Vec2i(0, 0));
  // Three quarters of the first shelf's 40 is 30, so 33 and 30 still join it. 24 is too low and
  // opens a shelf at y 40, whose own limit is 18, so 20 goes in there.
  EXPECT_EQ(packer.Place({10, 33}), Vec2i(10, 0));
  EXPECT_EQ(packer.Place({10, 30}), Vec2i(20, 0));
  EXPECT_EQ(packer.Place({10, 24}), Vec2i(0, 40));
  EXPECT_EQ(packer.Place({10, 20}), Vec2i(10, 40)) << "the lowest shelf that it fits";
}

TEST(ShelfPackerTest, GivesFreedRoomToTheNextPictureOfItsHeight) {
  ShelfPacker packer({64, 16});
  // Widths of 20, 20 and 24 fill the 64 exactly, so nothing more fits until one is given back.
  const auto a = packer.Place({20, 16}), b = packer.Place({20, 16}), c = packer.Place({24, 16});
  ASSERT_TRUE(a && b && c);
  EXPECT_FALSE(packer.Place({20, 16}));
  packer.Free(*b, {20, 16});
  EXPECT_EQ(packer.Place({20, 14}), b);
  packer.Free(*a, {20, 16});
  packer.Free(*b, {20, 14});
  EXPECT_EQ(packer.Place({40, 16}), a) << "the two gaps side by side make one";
}

TEST(ShelfPackerTest, IsEmptyOnceAllIsGivenBack) {
  ShelfPacker packer({64, 64});
  const auto a = packer.Place({64, 30}), b = packer.Place({10, 30});
  ASSERT_TRUE(a && b);
  packer.Free(*a, {64, 30});
  EXPECT_FALSE(packer.IsEmpty());
  packer.Free(*b, {10, 30});
  EXPECT_TRUE(packer.IsEmpty());
  // A picture as high as the page fits only if both shelves of 30 are gone, not merely empty.
  EXPECT_EQ(packer.Place({64, 64}), Vec2i(0, 0)) << "the whole page is free again";
}

TEST(WithRepeatedEdgesTest, RepeatsTheOutermostPixelsAroundThePicture) {
  Bitmap bitmap(2, 2);
  bitmap.At(0, 0) = {1, 0, 0, 255};
  bitmap.At(1, 0) = {2, 0, 0, 255};
  // The colour under a transparent pixel must be repeated as well, not only that of opaque ones.
  bitmap.At(0, 1) = {3, 0, 0, 0};
  bitmap.At(1, 1) = {4, 0, 0, 128};
  const Bitmap bordered = WithRepeatedEdges(bitmap);
  ASSERT_EQ(bordered.width, 2 + 2 * kPageBorder);
  ASSERT_EQ(bordered.height, 2 + 2 * kPageBorder);
  for (int y = 0; y < bordered.height; ++y) {
    for (int x = 0; x < bordered.width; ++x) {
      // Clamps to the 2 x 2 source: columns up to kPageBorder read column 0, later ones column 1.
      const int fromX = x < kPageBorder ? 0 : x >= kPageBorder + 2 ? 1 : x - kPageBorder;
      const int fromY = y < kPageBorder ? 0 : y >= kPageBorder + 2 ? 1 : y - kPageBorder;
      EXPECT_EQ(bordered.At(x, y), bitmap.At(fromX, fromY)) << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace engine
