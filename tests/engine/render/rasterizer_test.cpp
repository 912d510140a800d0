/*
 * Draws lists of triangles with the rasterizer and compares the pixels with those of Reference, a
 * slow and plain version of the same rules. Upright and Turned make the corners of quads, ListOf
 * gathers shapes into the batches of a list, and both ways of drawing start from equal copies of
 * Backdrop, with one level of difference allowed in a channel. Further tests need no reference:
 * shared edges must blend once, a list drawn in two parts must match the whole exactly, and a
 * half-clear picture must come back with its own colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Point = DrawList::Point;
using Clip = DrawList::Clip;

// Large enough that the rasterizer splits it into bands for several threads.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr Pixel kWhite{255, 255, 255, 255};

// What the rasterizer must draw, worked out for each pixel alone in double precision: a pixel
// belongs to a triangle when its centre lies inside, half-open at the right and bottom edges;
// texels are filtered bilinearly with their colours multiplied by alpha, then tinted by the
// corners' colours and laid over the target.
class Reference {
 public:
  // Draws the triangles whose points lie in from up to to, which are indices into the list's
  // points and not into a batch. Where from falls inside a batch, it must be the first point of a
  // triangle, or corners of neighbouring triangles would be joined.
  static void Draw(const DrawList& list, Bitmap& target, const Clip& area, size_t from, size_t to) {
    for (const DrawList::Batch& batch : list.batches) {
      // Where the two do not meet, right comes out below left or bottom below top, and FirstPixel
      // then gives loops that run no times.
      const Clip clip{std::max(batch.clip.left, area.left), std::max(batch.clip.top, area.top),
                      std::min(batch.clip.right, area.right),
                      std::min(batch.clip.bottom, area.bottom)};
      const Bitmap* texture = batch.texture ? &batch.texture->Pixels() : nullptr;
      const size_t last = std::min(batch.first + batch.count, to);
      // Written as i + 3 <= last because the indices are unsigned and last - 3 would wrap round
      // for a small last.
      for (size_t i = std::max(batch.first, from); i + 3 <= last; i += 3) {
        Triangle(&list.points[i], batch.additive, clip, texture, target);
      }
    }
  }

 private:
  // A colour already multiplied by its alpha, in levels from 0 to 255 but not rounded.
  struct Blend {
    double r, g, b, a;
  };

  // The first pixel whose centre is at or past the edge, kept within least and most: 2.5 gives 2,
  // whose centre is on the edge, and 2.6 gives 3. Used for both the start and the end of a run, it
  // makes the end exclusive. The limits are compared before the cast, so that an edge far outside
  // never has to fit an int.
  static int FirstPixel(double edge, int least, int most) {
    return edge > most ? most : edge > least ? static_cast<int>(std::ceil(edge - 0.5)) : least;
  }

  // Where the edge between two corners crosses the height y. The corners must differ in height, or
  // this divides by zero.
  static double Crossing(const Point& upper, const Point& lower, double y) {
    return upper.x + (double{lower.x} - upper.x) * (y - upper.y) / (double{lower.y} - upper.y);
  }

  // Takes x and y in texels with texel centres at whole numbers, and holds them to the picture, so
  // beyond the border the edge texels go on.
  static Blend Sample(const Bitmap& bitmap, double x, double y) {
    x = std::clamp(x, 0.0, bitmap.width - 1.0);
    y = std::clamp(y, 0.0, bitmap.height - 1.0);
    const int left = static_cast<int>(x), top = static_cast<int>(y);
    // In the last column this is the same texel again, with a weight of zero.
    const int right = std::min(left + 1, bitmap.width - 1);
    const int bottom = std::min(top + 1, bitmap.height - 1);
    const double across = x - left, down = y - top;
    Blend sum{0, 0, 0, 0};
    const auto add = [&](int column, int row, double weight) {
      const Pixel texel = bitmap.At(column, row);
      // Weighing by alpha keeps the hidden colour of clear texels out: halfway between solid red
      // and a clear texel, the sum is 127.5 red at 127.5 alpha, still pure red.
      const double cover = texel.a * weight;
      sum = {sum.r + texel.r * cover / 255, sum.g + texel.g * cover / 255,
             sum.b + texel.b * cover / 255, sum.a + cover};
    };
    add(left, top, (1 - across) * (1 - down));
    add(right, top, across * (1 - down));
    add(left, bottom, (1 - across) * down);
    add(right, bottom, across * down);
    return sum;
  }

  // Halves round up, so 127.5 gives 128. The upper limit matters for additive drawing, where the
  // sum can pass 255.
  static uint8_t Byte(double value) {
    return static_cast<uint8_t>(std::clamp(std::floor(value + 0.5), 0.0, 255.0));
  }

  static void Triangle(const Point* corners, bool additive, const Clip& clip, const Bitmap* texture,
                       Bitmap& target) {
    Point a = corners[0], b = corners[1], c = corners[2];
    // Three swaps put the corners in order of height, a at the top. Each carries its colour and
    // texture place along, so the weights still fit.
    if (b.y < a.y) std::swap(a, b);
    if (c.y < b.y) std::swap(b, c);
    if (b.y < a.y) std::swap(a, b);
    // Twice the area, negative for one of the two windings. The weights divide by it, which
    // cancels the sign, so both windings are drawn.
    const double area =
        (double{b.x} - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (double{b.y} - a.y);
    // Leaves before the division when the corners lie on a line or in one point, or when a
    // coordinate is not finite.
    if (!std::isfinite(area) || std::abs(area) < 1e-6) return;
    // The weights of the corners a, b and c at a point.
    const auto weights = [&](double x, double y) {
      const double wb = ((x - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (y - a.y)) / area;
      const double wc = ((double{b.x} - a.x) * (y - a.y) - (x - a.x) * (double{b.y} - a.y)) / area;
      return std::array<double, 3>{1 - wb - wc, wb, wc};
    };
    const auto mix = [](const std::array<double, 3>& w, double pa, double pb, double pc) {
      return w[0] * pa + w[1] * pb + w[2] * pc;
    };
    for (int row = FirstPixel(a.y, clip.top, clip.bottom);
         row < FirstPixel(c.y, clip.top, clip.bottom); ++row) {
      const double y = row + 0.5;
      // The edge from a to c spans every row; the other side follows a to b above b and b to c
      // from there on. The rows are those whose centres lie from a.y up to c.y, so the edge chosen
      // is never level and Crossing can divide.
      const double longEdge = Crossing(a, c, y);
      const double shortEdge = y < b.y ? Crossing(a, b, y) : Crossing(b, c, y);
      // The corner b may lie on either side of the long edge, so left and right are sorted out in
      // each row.
      const int end = FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right);
      for (int x = FirstPixel(std::min(longEdge, shortEdge), clip.left, clip.right); x < end; ++x) {
        const auto w = weights(x + 0.5, y);
        Blend texel{255, 255, 255, 255};
        if (texture) {
          // The half moves from pixel edges to texel centres: in a picture 16 wide, u = 1/32 is
          // the middle of the first texel and gives 0.
          texel = Sample(*texture, mix(w, a.u, b.u, c.u) * texture->width - 0.5,
                         mix(w, a.v, b.v, c.v) * texture->height - 0.5);
        }
        if (texel.a <= 0) continue;
        const double opacity = mix(w, a.color.a, b.color.a, c.color.a) / 255;
        // What is kept of the pixel below: all of it when adding, otherwise the share that the
        // texel and the corners' alpha leave uncovered.
        const double rest = additive ? 1 : 1 - texel.a * opacity / 255;
        Pixel& pixel = target.At(x, row);
        // The value already holds the texel's alpha, so just the tint and the opacity are applied.
        // White at alpha 128 over black gives 255 * 128 / 255 = 128.
        const auto channel = [&](double value, uint8_t corner(const Pixel&), uint8_t under) {
          const double tint = mix(w, corner(a.color), corner(b.color), corner(c.color)) / 255;
          return Byte(value * tint * opacity + under * rest);
        };
        // All four channels are worked out from the old pixel before it is replaced.
        pixel = {channel(
                     texel.r, [](const Pixel& p) { return p.r; }, pixel.r),
                 channel(
                     texel.g, [](const Pixel& p) { return p.g; }, pixel.g),
                 channel(
                     texel.b, [](const Pixel& p) { return p.b; }, pixel.b),
                 Byte(texel.a * opacity + pixel.a * rest)};
      }
    }
  }
};

// A picture with what filtering meets: smooth ramps, a hard edge, half-clear and clear texels.
Ref<Texture> TestPicture() {
  Bitmap bitmap(16, 12);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Clear in the top left corner, half clear in the last three columns, solid elsewhere. The
      // clear texels still have a colour, which would show if filtering let it through.
      const auto alpha = static_cast<uint8_t>(x + y < 4 ? 0 : x > 12 ? 128 : 255);
      bitmap.At(x, y) = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 20),
                         static_cast<uint8_t>(x < 8 ? 30 : 240), alpha};
    }
  }
  return MakeRef<Texture>(std::move(bitmap));
}

// A tile's diamond in a box, the rest clear, as the island's ground is.
Ref<Texture> Diamond() {
  Bitmap bitmap(32, 16);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Row 0 fills just columns 15 and 16, while row 7 fills 1 to 30, so the clear corners narrow
      // towards the middle rows.
      if (std::abs(x - 15.5f) / 16 + std::abs(y - 7.5f) / 8 < 1) {
        bitmap.At(x, y) = {90, static_cast<uint8_t>(120 + 8 * y), 40, 255};
      }
    }
  }
  return MakeRef<Texture>(std::move(bitmap));
}

struct Corner {
  float x, y, u, v;
};

// A quad in the painter's order, a b c then a c d, from the top left clockwise.
std::vector<Point> Quad(const std::array<Corner, 4>& corners, Pixel color) {
  std::vector<Point> points;
  // Points 0 and 3 are the same corner, and so are 2 and 4; whoever recolours one of a pair has to
  // recolour the other.
  for (const int i : {0, 1, 2, 0, 2, 3}) {
    const Corner& corner = corners[static_cast<size_t>(i)];
    points.push_back({corner.x, corner.y, color, corner.u, corner.v});
  }
  return points;
}

// The whole picture, or the part `uv` of it, over the rectangle from (x, y) of that size.
std::vector<Point> Upright(float x, float y, float width, float height, Pixel color = kWhite,
                           std::array<float, 4> uv = {0, 0, 1, 1}) {
  const auto [u0, v0, u1, v1] = uv;
  return Quad({{{x, y, u0, v0},
                {x + width, y, u1, v0},
                {x + width, y + height, u1, v1},
                {x, y + height, u0, v1}}},
              color);
}

// The same, turned by `degrees` about its middle.
std::vector<Point> Turned(float x, float y, float width, float height, float degrees) {
  std::vector<Point> points = Upright(x, y, width, height);
  const float angle = degrees * std::numbers::pi_v<float> / 180;
  const float middleX = x + width / 2, middleY = y + height / 2;
  for (Point& point : points) {
    // Both distances are taken first, since point.x is overwritten before point.y is worked out.
    // With y growing downwards, positive degrees turn clockwise on the screen. The texture places
    // stay, so the picture turns along.
    const float dx = point.x - middleX, dy = point.y - middleY;
    point.x = middleX + dx * std::cos(angle) - dy * std::sin(angle);
    point.y = middleY + dx * std::sin(angle) + dy * std::cos(angle);
  }
  return points;
}

struct Shape {
  std::vector<Point> points;
  bool textured = true;
  bool additive = false;
  Clip clip{0, 0, kWidth, kHeight};
  Ref<Texture> picture;  // The test picture, if none.
};

DrawList ListOf(const std::vector<Shape>& shapes) {
  DrawList list{.width = kWidth, .height = kHeight, .background = {40, 90, 160, 255}};
  const Ref<Texture> picture = TestPicture();
  for (const Shape& shape : shapes) {
    const Ref<Texture> shown = shape.picture ? shape.picture : picture;
    // The size of list.points is read before the shape's points go in, and so is the index of its
    // first point.
    list.batches.push_back({shape.textured ? shown : nullptr, shape.clip, shape.additive,
                            list.points.size(), shape.points.size()});
    list.points.insert(list.points.end(), shape.points.begin(), shape.points.end());
  }
  return list;
}

// The background half clear in its left half, so that blending over clear pixels is seen too.
Bitmap Backdrop() {
  Bitmap target(kWidth, kHeight, {40, 90, 160, 255});
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth / 2; ++x) target.At(x, y) = {10, 20, 40, 64};
  }
  return target;
}

// The largest difference of any channel of any pixel.
int LargestDifference(const Bitmap& one, const Bitmap& other) {
  int largest = 0;
  // Both pictures must be of one size, as the second is read at the first one's indices.
  for (size_t i = 0; i < one.pixels.size(); ++i) {
    const Pixel p = one.pixels[i], q = other.pixels[i];
    largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                        std::abs(p.a - q.a)});
  }
  return largest;
}

struct Case {
  const char* what;
  std::vector<Shape> shapes;
  Clip area{0, 0, kWidth, kHeight};
};

TEST(RasterizerTest, DrawsAsTheReferenceDoesWithinOneLevel) {
  const Pixel tint{200, 120, 60, 255};
  const Pixel faded{255, 255, 255, 100};
  std::vector<Point> shaded =
      Quad({{{20, 20, 0, 0}, {300, 30, 1, 0}, {290, 220, 1, 1}, {10, 200}}}, kWhite);
  shaded[1].color = {255, 0, 0, 255};
  shaded[2].color = {0, 255, 0, 128};
  // Point 4 is the bottom right corner again, in the second triangle. The last corner fades to
  // alpha 0, so opacity as well as colour varies across the shape.
  shaded[4].color = shaded[2].color;
  shaded[5].color = {0, 0, 255, 0};
  std::vector<Shape> ground;
  const Ref<Texture> diamond = Diamond();
  for (int i = 0; i < 40; ++i) {
    // The tiles run from 20 pixels left of the target to past its right edge and overlap one
    // another, at places and sizes that are not whole pixels.
    const float x = -20 + 17.3f * (i % 20), y = -5 + 23.5f * i / 20.0f + 0.5f * (i % 3);
    // Some tiles are mirrored, with u running from 1 to 0, so skipping clear corners has to work
    // from either side.
    const std::array<float, 4> uv =
        i % 7 == 3 ? std::array{1.0f, 0.0f, 0.0f, 1.0f} : std::array{0.0f, 0.0f, 1.0f, 1.0f};
    ground.push_back({Upright(x, y, 37.3f + i % 5, 18.7f - i % 4, kWhite, uv),
                      true,
                      false,
                      {0, 0, kWidth, kHeight},
                      diamond});
  }
  // In the two quads that share edges, the border at 160.5 runs through the centres of column 160.
  // By the half-open rule the first quad ends before that column and the second begins with it, so
  // it is filled once.
  const Case cases[] = {
      {"tiles of the ground, their clear corners skipped", ground},
      {"a plain fill with edges between pixels", {{Upright(10.3f, 7.6f, 250.2f, 200.5f), false}}},
      {"a faded plain fill", {{Upright(0, 0, 320, 240, faded), false}}},
      {"a copy texel for pixel", {{Upright(100, 50, 16, 12)}}},
      {"a copy half a pixel off", {{Upright(100.5f, 50.5f, 16, 12)}}},
      {"a faded copy, and a tinted one added",
       {{Upright(30, 40, 16, 12, faded)}, {Upright(100, 50, 16, 12, tint), true, true}}},
      {"a copy a third of a pixel off", {{Upright(40.33f, 150.66f, 16, 12)}}},
      {"a part of the picture", {{Upright(30, 30, 8, 6, kWhite, {0.25f, 0.5f, 0.75f, 1})}}},
      {"scaled up", {{Upright(5.25f, 3.5f, 301.5f, 229.25f)}}},
      {"scaled down", {{Upright(201.7f, 101.2f, 9.1f, 7.3f)}}},
      {"stretched one way", {{Upright(0, 100, 320, 12)}}},
      {"mirrored", {{Upright(20, 20, 160, 120, kWhite, {1, 0, 0, 1})}}},
      {"turned", {{Turned(60, 40, 200, 150, 30)}}},
      {"turned a right angle", {{Turned(60, 40, 200, 150, 90)}}},
      {"tinted", {{Upright(12, 12, 64, 48, tint)}}},
      {"faded", {{Upright(12, 12, 64, 48, faded)}}},
      {"additive", {{Upright(0, 0, 320, 240, tint), true, true}}},
      {"additive plain", {{Upright(0, 0, 320, 240, {90, 90, 90, 200}), false, true}}},
      {"clipped", {{Upright(-40, -30, 400, 300), true, false, {33, 17, 290, 201}}}},
      {"shaded corners", {{shaded}, {shaded, false}}},
      {"drawn within an area", {{Upright(-40, -30, 400, 300)}}, {50, 61, 207, 190}},
      {"two quads that share edges",
       {{Upright(10, 10, 150.5f, 200), false}, {Upright(160.5f, 10, 149.5f, 200), false}}},
      {"tiny and degenerate triangles",
       {{{{5.3f, 5.3f, kWhite, 0.5f, 0.5f},
          {5.9f, 5.4f, kWhite, 1, 0.5f},
          {5.4f, 5.9f, kWhite, 1, 1},
          {50, 50, kWhite, 0, 0},
          {60, 60, kWhite, 1, 1},
          {70, 70, kWhite, 0, 1},
          {80, 80, kWhite, 0, 0},
          {80, 80, kWhite, 1, 1},
          {80, 80, kWhite, 0, 1},
          {100, 100, kWhite, 0, 0},
          {101, 100, kWhite, 1, 0},
          {100, 101, kWhite, 0, 1}}}}},
      {"beyond the target", {{Upright(-100, -80, 60, 40)}, {Upright(330, 250, 60, 40)}}},
  };
  for (const Case& test : cases) {
    const DrawList list = ListOf(test.shapes);
    // Each way of drawing gets a fresh backdrop, since it blends onto what is already there.
    Bitmap drawn = Backdrop();
    RasterizeOnto(list, drawn, test.area, 0, list.points.size());
    Bitmap wanted = Backdrop();
    Reference::Draw(list, wanted, test.area, 0, list.points.size());
    EXPECT_LE(LargestDifference(drawn, wanted), 1) << test.what;
  }
}

// Where two shapes meet, each pixel is blended once: seen through a half-clear fill, a seam or an
// overlap would show as a line of another colour.
TEST(RasterizerTest, ShapesThatShareAnEdgeNeitherGapNorOverlap) {
  // Over black, one layer gives 128, two would give 192 and a gap leaves 0. The check allows 0, as
  // most of the target is not covered.
  const Pixel half{255, 255, 255, 128};
  std::vector<Point> split = Upright(3.3f, 4.7f, 150.1f, 101.9f, half);
  const std::vector<Point> right = Upright(153.4f, 4.7f, 100.2f, 101.9f, half);
  // Turned by 17 degrees, its highest corner reaches about y = 107.7, just below the other quads'
  // bottom edge at 106.6. It must stay clear of them, because a true overlap would blend twice.
  // What it tests is its own slanted diagonal.
  const std::vector<Point> turned = Turned(170.2f, 120.4f, 100.3f, 90.1f, 17);
  split.insert(split.end(), right.begin(), right.end());
  // Turned makes white, solid points, so they are rebuilt with the half-clear colour.
  for (const Point& point : turned) split.push_back({point.x, point.y, half, 0, 0});
  const DrawList list = ListOf({{split, false}});
  Bitmap drawn(kWidth, kHeight, {0, 0, 0, 255});
  RasterizeOnto(list, drawn, {0, 0, kWidth, kHeight}, 0, list.points.size());
  for (const Pixel& pixel : drawn.pixels) {
    EXPECT_TRUE(pixel.r == 0 || pixel.r == 128) << int{pixel.r};
  }
}

// A list drawn in two parts, as the window paints the cameras that move and then those that stay,
// draws what it draws in one.
TEST(RasterizerTest, AListDrawnInPartsIsDrawnAsInOne) {
  const DrawList list = ListOf({{Upright(5, 5, 300, 200)},
                                {Turned(60, 40, 200, 150, 30), false},
                                {Upright(0, 0, 320, 240, {90, 90, 90, 200}), false, true}});
  Bitmap whole = Backdrop();
  RasterizeOnto(list, whole, {0, 0, kWidth, kHeight}, 0, list.points.size());
  Bitmap parts = Backdrop();
  // Point 9 lies between the two triangles of the second quad, so the cut falls inside a batch but
  // not inside a triangle.
  RasterizeOnto(list, parts, {0, 0, kWidth, kHeight}, 0, 9);
  RasterizeOnto(list, parts, {0, 0, kWidth, kHeight}, 9, list.points.size());
  // Compared exactly, with no level of tolerance: the same code draws both, and the order of
  // blending is the same.
  EXPECT_EQ(parts.pixels, whole.pixels);
}

// The picture given back has its colours divided by alpha again.
TEST(RasterizerTest, APictureKeepsItsColoursWhereItIsHalfClear) {
  // An alpha of 51 is exactly a fifth, so 200, 100 and 50 are held as 40, 20 and 10 and come back
  // without any loss from rounding.
  DrawList list = ListOf({{Upright(0, 0, 160, 240, {200, 100, 50, 51}), false}});
  // On a solid background the result would be solid too, and there would be no alpha to divide by.
  list.background = {};
  const Bitmap picture = Rasterize(list);
  EXPECT_EQ(picture.At(10, 10), (Pixel{200, 100, 50, 51}));
  EXPECT_EQ(picture.At(200, 10), Pixel{});
}

}  // namespace
}  // namespace engine
