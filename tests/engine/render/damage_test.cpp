/*
 * Builds pairs of small draw lists and checks which pixels Damage says must be painted again to
 * get from the first list to the second. ListOf turns quads into batches and points, Damage
 * compares two such lists, and Covers asks its rectangles about single pixels. The later tests
 * cover what surrounds that comparison: coarsening the rectangles, a target whose old pixels are
 * shifted first, finding out which cameras moved, leaving out the clear parts of a picture, and
 * snapping to whole pixels.
 */
#include "engine/render/damage.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/clear_corners.h"

namespace engine {
namespace {

constexpr int kSide = 256;
constexpr int kSquare = Damage::kSquare;

struct Quad {
  float x, y, size;
  // Counted from one: 1 is the first texture given to ListOf, and 0 draws a plain fill.
  int texture = 0;  // Of the two below, or none.
  uint8_t red = 255;
};

DrawList ListOf(const std::vector<Quad>& quads, const std::vector<Ref<Texture>>& textures) {
  DrawList list{.width = kSide, .height = kSide, .background = {0, 0, 0, 255}};
  for (const Quad& quad : quads) {
    const Pixel color{quad.red, 0, 0, 255};
    const float l = quad.x, t = quad.y, r = quad.x + quad.size, b = quad.y + quad.size;
    const DrawList::Point a{l, t, color, 0, 0}, bb{r, t, color, 1, 0}, c{r, b, color, 1, 1},
        d{l, b, color, 0, 1};
    // The batch goes in before its points, while points.size() is still the index of its first
    // corner: the second quad's batch starts at 6.
    list.batches.push_back({.texture = quad.texture ? textures.at(quad.texture - 1) : nullptr,
                            .clip = {0, 0, kSide, kSide},
                            .additive = false,
                            .first = list.points.size(),
                            .count = 6});
    list.points.insert(list.points.end(), {a, bb, c, a, c, d});
  }
  return list;
}

// Rectangles are half-open, so the pixel at right or bottom belongs to the neighbour.
bool Covers(const Damage& damage, int x, int y) {
  for (const DrawList::Clip& rect : damage.Rects()) {
    if (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom) return true;
  }
  return false;
}

struct Case {
  const char* what;
  std::vector<Quad> before, after;
  // Damage is rounded out to whole squares, so an untouched pixel has to lie well away from what
  // changed, not just outside the quad.
  std::vector<std::pair<int, int>> damaged, untouched;  // Pixels.
};

TEST(DamageTest, PaintsAgainOnlyWhereTheListsDiffer) {
  const Quad still{10, 10, 20}, far{200, 200, 20}, other{10, 150, 20};
  // When a quad comes between, far is second in one list and third in the other, yet must still be
  // matched with itself. In the swap, the quads overlap from 20 to 30 both ways, so the pixel at
  // 25, 25 takes the colour of whichever is painted last.
  const Case cases[] = {
      {"nothing changed", {still, far}, {still, far}, {}, {{20, 20}, {210, 210}}},
      {"a quad moved", {still, far}, {still, {200, 100, 20}}, {{210, 210}, {210, 110}}, {{20, 20}}},
      {"a quad came between",
       {still, far},
       {still, other, far},
       {{20, 160}},
       {{20, 20}, {210, 210}}},
      {"a quad went", {still, other, far}, {still, far}, {{20, 160}}, {{20, 20}, {210, 210}}},
      {"a colour changed", {still, far}, {{10, 10, 20, 0, 9}, far}, {{20, 20}}, {{210, 210}}},
      {"two quads changed places in the order",
       {{10, 10, 20}, {20, 20, 20, 0, 7}, far},
       {{20, 20, 20, 0, 7}, {10, 10, 20}, far},
       {{25, 25}},
       {{210, 210}}},
  };
  for (const Case& each : cases) {
    // The predicate says whether a texture still holds the pixels it had; true for all leaves the
    // lists as the sole source of damage.
    const Damage damage(ListOf(each.before, {}), ListOf(each.after, {}),
                        [](const Texture&) { return true; });
    EXPECT_EQ(damage.IsEmpty(), each.damaged.empty()) << each.what;
    for (const auto [x, y] : each.damaged) EXPECT_TRUE(Covers(damage, x, y)) << each.what;
    for (const auto [x, y] : each.untouched) EXPECT_FALSE(Covers(damage, x, y)) << each.what;
  }
}

TEST(DamageTest, PaintsAgainWhatAChangedTextureDraws) {
  const std::vector<Ref<Texture>> textures = {MakeRef<Texture>(Bitmap(4, 4)),
                                              MakeRef<Texture>(Bitmap(4, 4))};
  const DrawList list = ListOf({{10, 10, 20, 1}, {200, 200, 20, 2}}, textures);
  // The same list stands on both sides, so the first texture, the one reported as changed, is what
  // causes the damage.
  const Damage damage(list, list,
                      [&](const Texture& texture) { return &texture != textures[0].get(); });
  EXPECT_TRUE(Covers(damage, 20, 20));
  EXPECT_FALSE(Covers(damage, 210, 210));
}

TEST(DamageTest, ANewTargetIsPaintedWhole) {
  DrawList before = ListOf({{10, 10, 20}}, {});
  DrawList after = before;
  // The quad is the same in both, but a new background shows wherever no quad lies, so nothing of
  // the old target is kept.
  after.background = {0, 0, 255, 255};
  const Damage damage(before, after, [](const Texture&) { return true; });
  EXPECT_FLOAT_EQ(damage.Share(), 1);
  // The last pixel of the last row, which a rectangle ending one short would miss.
  EXPECT_TRUE(Covers(damage, kSide - 1, kSide - 1));
}

TEST(DamageTest, RectsKeepToTheSquaresTouched) {
  // The quad spans kSquare + 4 to kSquare + 12 across and 4 to 12 down, inside the second square
  // of the top row, and the rectangle grows to that whole square.
  const Damage damage(ListOf({}, {}), ListOf({{kSquare + 4.0f, 4, 8}}, {}),
                      [](const Texture&) { return true; });
  ASSERT_EQ(damage.Rects().size(), 1u);
  EXPECT_EQ(damage.Rects()[0], (DrawList::Clip{kSquare, 0, 2 * kSquare, kSquare}));
}

TEST(DamageTest, CoarsenedRectsStillCoverAllAndDoNotOverlap) {
  // Four changed squares: two neighbours at the top left, one far right, one at the bottom.
  const std::vector<Quad> changed{{4, 4, 8}, {kSquare + 4.0f, 4, 8}, {200, 10, 8}, {100, 220, 8}};
  Damage damage(ListOf({}, {}), ListOf(changed, {}), [](const Texture&) { return true; });
  // Read first, since Coarsen changes the damage in place.
  const float fine = damage.Share();
  damage.Coarsen(2);
  ASSERT_EQ(damage.Rects().size(), 2u);
  for (const Quad& quad : changed) EXPECT_TRUE(Covers(damage, quad.x + 2, quad.y + 2));
  const DrawList::Clip &a = damage.Rects()[0], &b = damage.Rects()[1];
  // Two half-open rectangles overlap when they do so on both axes at once; sharing an edge does
  // not count. An overlap would have its pixels painted twice.
  EXPECT_FALSE(a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom);
  // Merging takes in squares that did not change, so the share grows, but a good choice of what to
  // merge keeps it below half the target.
  EXPECT_GT(damage.Share(), fine);
  EXPECT_LT(damage.Share(), 0.5f);
  damage.Coarsen(1);
  EXPECT_EQ(damage.Rects().size(), 1u);
}

// The world has moved 40 pixels right beneath a panel that stays: what moved with it keeps its
// shifted pixels, and the strip that came into view and the panel, where it is and where its old
// pixels went, paint again.
TEST(DamageTest, AMovedTargetPaintsAgainOnlyWhatDidNotMoveWithIt) {
  const Quad panel{10, 200, 20};
  const DrawList before = ListOf({{100, 100, 20}, panel}, {});
  const DrawList after = ListOf({{140, 100, 20}, panel}, {});
  // The last argument is how far the old pixels are shifted before painting: the quad at 100 lands
  // on 140, just where the new list has it.
  const Damage damage(before, after, [](const Texture&) { return true; }, nullptr, {40, 0});
  // The strip is columns 0 to 39. The panel stays at 10 to 30, while its old pixels were carried
  // to 50 to 70, where 60, 210 lies.
  for (const auto [x, y] : {std::pair{5, 50}, {39, 50}, {20, 210}, {60, 210}}) {
    EXPECT_TRUE(Covers(damage, x, y)) << x << ", " << y;
  }
  for (const auto [x, y] : {std::pair{150, 110}, {200, 50}, {130, 110}}) {
    EXPECT_FALSE(Covers(damage, x, y)) << x << ", " << y;
  }
  // Without the shift, the same two lists do differ.
  EXPECT_FALSE(Damage(before, after, [](const Texture&) { return true; }).IsEmpty());
}

TEST(DamageTest, TheWorldMovesWhenItsCamerasMoveAlikeByWholePixels) {
  const auto placed = [](std::vector<Affine> placements) {
    DrawList list;
    list.placements = std::move(placements);
    return list;
  };
  // Each placement is the screen steps of the world's two axes and then the origin's place, so a
  // pure move changes the third pair alone.
  const Affine at{{10, 0}, {0, -10}, {50, 60}}, right{{10, 0}, {0, -10}, {53, 60}},
      between{{10, 0}, {0, -10}, {53.5f, 60}}, zoomed{{20, 0}, {0, -20}, {50, 60}},
      down{{10, 0}, {0, -10}, {50, 61}}, still{{1, 0}, {0, -1}, {0, 0}};
  struct Case {
    const char* what;
    std::vector<Affine> before, after;
    std::optional<Vec2i> moved;
  };
  // A camera that stays, as the interface's does, does not prevent a move of the others from being
  // found. No move is nullopt rather than a zero vector, and so is a change in the number of
  // cameras.
  const Case cases[] = {
      {"one camera moved", {at, still}, {right, still}, Vec2i(3, 0)},
      {"none moved", {at, still}, {at, still}, std::nullopt},
      {"between pixels", {at}, {between}, std::nullopt},
      {"zoomed", {at}, {zoomed}, std::nullopt},
      {"two moved apart", {at, at}, {right, down}, std::nullopt},
      {"a camera more", {at}, {right, still}, std::nullopt},
  };
  for (const Case& each : cases) {
    EXPECT_EQ(MovedBetween(placed(each.before), placed(each.after)), each.moved) << each.what;
  }
}

// The world's camera and the interface's over it: what the world's moves beneath is the part of the
// list up to the last camera that moved, its batches cut where the next camera begins.
TEST(DamageTest, WhatMovesIsWhatTheCamerasUpToTheLastThatMovedPaint) {
  DrawList list = ListOf({{10, 10, 20}, {40, 10, 20}, {70, 10, 20}}, {});
  list.batches = {{nullptr, {0, 0, kSide, kSide}, false, 0, 18}};  // One batch for both cameras.
  const Affine world{{10, 0}, {0, -10}, {50, 60}}, panned{{10, 0}, {0, -10}, {80, 60}},
      still{{1, 0}, {0, -1}, {0, 0}};
  list.placements = {panned, still};
  // The second camera's points begin at 12, so the first two quads are the world's and the third
  // is the interface's.
  list.placedFrom = {0, 12};
  DrawList before = list;
  struct Case {
    const char* what;
    std::vector<Affine> placements;
    // How many cameras, counted from the first, reach up to the last that moved; when just the
    // interface moved it is 2, though the world below it stood still.
    size_t cameras;
  };
  const Case cases[] = {{"the world moved", {world, still}, 1},
                        {"the interface moved", {panned, {{1, 0}, {0, -1}, {0, 5}}}, 2},
                        {"both moved", {world, {{1, 0}, {0, -1}, {0, 5}}}, 2},
                        {"none moved", {panned, still}, 0}};
  for (const Case& each : cases) {
    before.placements = each.placements;
    EXPECT_EQ(MovingCameras(before, list), each.cameras) << each.what;
  }

  EXPECT_EQ(PaintedBy(list, 0), 0u);
  EXPECT_EQ(PaintedBy(list, 1), 12u);
  EXPECT_EQ(PaintedBy(list, 2), 18u);
  // The single batch of 18 points straddles both cameras, so it has to be shortened to 12 and not
  // kept or dropped whole.
  const DrawList beneath = Leading(list, 1);
  EXPECT_EQ(beneath.points.size(), 12u);
  ASSERT_EQ(beneath.batches.size(), 1u);
  EXPECT_EQ(beneath.batches[0].count, 12u);
  EXPECT_EQ(beneath.placements.size(), 1u);
  EXPECT_EQ(Leading(list, 2).points.size(), 18u);
  EXPECT_TRUE(Leading(list, 0).batches.empty());
}

// A large disc that changes its colour paints again within its circle, and not in the clear corners
// of its box, unless its coverage is unknown or it shows its picture repeated beyond the edges.
TEST(DamageTest, ALargeShapePaintsAgainOnlyWhereItsPictureIsNotClear) {
  constexpr int kPicture = 64;
  Bitmap disc(kPicture, kPicture);
  for (int y = 0; y < kPicture; ++y) {
    for (int x = 0; x < kPicture; ++x) {
      if (std::hypot(x + 0.5f - kPicture / 2, y + 0.5f - kPicture / 2) < kPicture / 2)
        disc.At(x, y) = {255, 255, 255, 255};
    }
  }
  const Coverage coverage = Coverage::Of(disc);
  const std::vector<Ref<Texture>> textures = {MakeRef<Texture>(disc)};
  // The disc is drawn with its middle at 120, 120 and a radius of 100. The pixel at 120, 25 is 95
  // from the middle and inside; the one at 25, 25 is about 134 away, in the clear corner.
  const DrawList before = ListOf({{20, 20, 200, 1}}, textures);
  const DrawList after = ListOf({{20, 20, 200, 1, 9}}, textures);
  DrawList repeated = after;
  // With u running from 0 to 2, the coverage of one picture no longer tells which parts of the box
  // are clear.
  for (DrawList::Point& point : repeated.points) point.u *= 2;
  struct Case {
    const char* what;
    const DrawList& after;
    // Null stands for a coverage that is not known, and then the whole box has to count.
    const Coverage* known;
    bool cornerPaintedAgain;
  };
  const Case cases[] = {{"its coverage known", after, &coverage, false},
                        {"its coverage unknown", after, nullptr, true},
                        {"its picture repeated", repeated, &coverage, true}};
  for (const Case& each : cases) {
    const Damage damage(
        before, each.after, [](const Texture&) { return true; },
        [&](const Texture&) { return each.known; });
    EXPECT_TRUE(Covers(damage, 120, 120)) << each.what;
    EXPECT_TRUE(Covers(damage, 120, 25)) << each.what;  // The circle's top.
    EXPECT_EQ(Covers(damage, 25, 25), each.cornerPaintedAgain) << each.what;
  }
}

// A slow drift, a fifth of a pixel a frame, moves the snapped quad only when it crosses a pixel.
TEST(DamageTest, ASnappedDriftPaintsAgainOnlyWhenItCrossesAPixel) {
  int repaints = 0;
  DrawList shown = ListOf({{10, 10, 20}}, {});
  SnapToPixels(shown);
  for (int frame = 1; frame <= 10; ++frame) {
    // The place is worked out from the frame number and not added up, so x goes 10.2, 10.4, 10.6
    // and on to 12.
    DrawList next = ListOf({{10 + 0.2f * frame, 10, 20}}, {});
    SnapToPixels(next);
    if (!Damage(shown, next, [](const Texture&) { return true; }).IsEmpty()) ++repaints;
    shown = std::move(next);
  }
  EXPECT_EQ(repaints, 2);  // At 10.6 and at 11.6, where the nearest pixel changes.
  EXPECT_EQ(shown.points[0].x, 12);
}

TEST(DamageTest, SnappingKeepsAHairlineThatItWouldFlatten) {
  // Both edges, 10 and 10.3, would round to 10 and leave nothing to draw, so the width is kept as
  // it is.
  DrawList list = ListOf({{10, 10, 0.3f}}, {});
  const DrawList before = list;
  SnapToPixels(list);
  EXPECT_EQ(list.points[1].x, before.points[1].x);
  DrawList wide = ListOf({{10.4f, 10.2f, 20}}, {});
  SnapToPixels(wide);
  EXPECT_EQ(wide.points[0].x, 10);
  // The bottom edge at 30.2 rounds to 30, so the quad stays 20 high.
  EXPECT_EQ(wide.points[2].y, 30);
}

}  // namespace
}  // namespace engine
