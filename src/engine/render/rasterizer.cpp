// SDL's own software renderer does not filter the textures of triangles, which leaves scaled art
// and text jagged, so pictures and captures are drawn here. The window paints its frames here too,
// so a frame's pixels cost a few nanoseconds each: upright quads, which most of a frame is, are
// drawn row by row without tests at their edges, in whole numbers, on several threads at once.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/base/worker_pool.h"
#include "engine/render/clear_corners.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Point = DrawList::Point;
using Clip = DrawList::Clip;

// Colours multiplied by alpha, as 16-bit channels that run to kFull: one colour (r g b a), or
// two side by side. The compiler keeps each in one vector register.
using Color16 = uint16_t __attribute__((vector_size(8)));
using Pair16 = uint16_t __attribute__((vector_size(16)));
using Bytes4 = uint8_t __attribute__((vector_size(4)));
using Bytes8 = uint8_t __attribute__((vector_size(8)));
using Color32 = uint32_t __attribute__((vector_size(16)));
using Pair32 = uint32_t __attribute__((vector_size(32)));

// Full strength: 255 times 255, so that a byte times its alpha is exact.
constexpr uint16_t kFull = 255 * 255;
// What filtering opaque texels gives, to within what the filter's weights drop; what shows
// through it changes no pixel by a hundredth of a level.
constexpr uint16_t kOpaque = kFull - 4;

Color16 Widened(Pixel pixel) {
  Bytes4 bytes;
  __builtin_memcpy(&bytes, &pixel, sizeof bytes);
  return __builtin_convertvector(bytes, Color16);
}

// Each channel times alpha, and alpha times 255.
Color16 Premultiplied(Pixel pixel) {
  const Color16 channels = Widened(pixel);
  return channels * __builtin_shufflevector(channels, Color16{255, 255, 255, 255}, 3, 3, 3, 4);
}

// Two texels side by side.
Pair16 Premultiplied(const Pixel* pair) {
  Bytes8 bytes;
  __builtin_memcpy(&bytes, pair, sizeof bytes);
  const Pair16 channels = __builtin_convertvector(bytes, Pair16);
  const Pair16 alphas = __builtin_shufflevector(
      channels, Pair16{255, 255, 255, 255, 255, 255, 255, 255}, 3, 3, 3, 8, 7, 7, 7, 8);
  return channels * alphas;
}

// Each channel times a share from 0 to 65535 in 65536ths.
Color16 Times(Color16 value, Color16 share) {
  return __builtin_convertvector(
      (__builtin_convertvector(value, Color32) * __builtin_convertvector(share, Color32)) >> 16,
      Color16);
}

// The same, up to a whole share of 65536.
Color16 Times(Color16 value, Color32 share) {
  return __builtin_convertvector((__builtin_convertvector(value, Color32) * share) >> 16, Color16);
}

Pair16 Times(Pair16 value, Pair16 share) {
  return __builtin_convertvector(
      (__builtin_convertvector(value, Pair32) * __builtin_convertvector(share, Pair32)) >> 16,
      Pair16);
}

Color16 Low(Pair16 pair) { return __builtin_shufflevector(pair, pair, 0, 1, 2, 3); }
Color16 High(Pair16 pair) { return __builtin_shufflevector(pair, pair, 4, 5, 6, 7); }

// Between two values by a weight from 1 to 65535 in 65536ths.
Pair16 Mix(Pair16 from, Pair16 to, uint16_t weight) {
  return Times(from, Pair16{} + static_cast<uint16_t>(-weight)) + Times(to, Pair16{} + weight);
}

Color16 Mix(Color16 from, Color16 to, uint16_t weight) {
  return Times(from, Color16{} + static_cast<uint16_t>(-weight)) + Times(to, Color16{} + weight);
}

// Between the two colours of a pair.
Color16 Mix(Pair16 pair, uint16_t weight) {
  const auto rest = static_cast<uint16_t>(-weight);
  const Pair16 weighed =
      Times(pair, Pair16{rest, rest, rest, rest, weight, weight, weight, weight});
  return Low(weighed) + High(weighed);
}

// Divided by 255 and rounded; exact for any sum below 65408.
Color16 Rounded(Color16 sum) {
  sum += 127;
  return (sum + 1 + (sum >> 8)) >> 8;
}

Pixel Narrowed(Color16 channels) {
  const Bytes4 bytes = __builtin_convertvector(channels, Bytes4);
  Pixel pixel;
  __builtin_memcpy(&pixel, &bytes, sizeof pixel);
  return pixel;
}

// Lays a colour over a pixel of the target, whose colours are multiplied by alpha, or adds it.
template <bool kAdditive>
void Put(Pixel& pixel, Color16 color) {
  if constexpr (kAdditive) {
    pixel = Narrowed(__builtin_elementwise_min(Rounded(color) + Widened(pixel), Color16{} + 255));
  } else {
    if (color[3] >= kOpaque) {
      pixel = Narrowed(Rounded(color));
      return;
    }
    // The share of the pixel that shows through, times 256 / 255.
    const auto rest = static_cast<uint16_t>(kFull - color[3]);
    const auto share = static_cast<uint16_t>(rest + (rest >> 8));
    pixel = Narrowed(Rounded(color + Times(Widened(pixel) << 8, Color16{} + share)));
  }
}

// Places on a picture are in texels, their centres on whole numbers, with this many bits of
// fraction; the filter weighs neighbouring texels by the top 16 bits of the fraction.
constexpr int kPlaceBits = 32;
constexpr int64_t kOneTexel = int64_t{1} << kPlaceBits;
// A place this near a texel's centre is taken for it, and a step this near a whole number of
// texels for that number: over a row of the screen, that moves the samples by less than the
// filter's weights tell apart.
constexpr double kNearWhole = 1.0 / (1 << 17);
constexpr double kNearWholeStep = kNearWhole / 4096;

uint16_t WeightAt(int64_t place) { return static_cast<uint16_t>(place >> (kPlaceBits - 16)); }

// What the corners' colour makes of a texel: each channel times a share of itself.
struct Tint {
  static Tint Of(Pixel color) {
    const auto share = [](uint32_t part, uint32_t whole) {
      return static_cast<uint32_t>((part * uint64_t{65536} + whole / 2) / whole);
    };
    const uint32_t alpha = color.a;
    return {{share(color.r * alpha, kFull), share(color.g * alpha, kFull),
             share(color.b * alpha, kFull), share(alpha, 255)},
            color == Pixel{255, 255, 255, 255}};
  }

  // The same from channels between 0 and 1, as they change over a triangle.
  static Tint Of(float red, float green, float blue, float alpha) {
    const auto share = [](float value) {
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): the clamped value is never negative.
      return static_cast<uint32_t>(std::clamp(value, 0.0f, 1.0f) * 65536 + 0.5f);
    };
    return {{share(red * alpha), share(green * alpha), share(blue * alpha), share(alpha)}, false};
  }

  Color16 operator()(Color16 texel) const { return white ? texel : Times(texel, shares); }

  Color32 shares;  // In 65536ths.
  bool white;
};

constexpr Color16 kWhite{kFull, kFull, kFull, kFull};

// A picture to sample. Places beyond its edges take the nearest texel.
struct Picture {
  explicit Picture(const Bitmap& bitmap)
      : texels(bitmap.pixels.data()),
        width(bitmap.width),
        lastX((bitmap.width - 1) * kOneTexel),
        lastY((bitmap.height - 1) * kOneTexel) {}

  const Pixel* Row(int64_t y) const {
    return texels + static_cast<size_t>(y >> kPlaceBits) * static_cast<size_t>(width);
  }

  // Filtered at a place within the picture; false where all that the filter reaches is clear.
  [[gnu::always_inline]] bool Sample(int64_t x, int64_t y, Color16& texel) const {
    const Pixel* upper = Row(y);
    const uint16_t down = WeightAt(y);
    return SampleRow(upper, down ? upper + width : upper, down, x, texel);
  }

  // The same between two rows of texels, `upper` and `lower`, weighed by `down`.
  [[gnu::always_inline]] static bool SampleRow(const Pixel* upper, const Pixel* lower,
                                               uint16_t down, int64_t x, Color16& texel) {
    const size_t column = static_cast<size_t>(x >> kPlaceBits);
    upper += column;
    lower += column;
    const uint16_t across = WeightAt(x);
    const size_t right = across != 0;
    if ((upper[0].a | upper[right].a | lower[0].a | lower[right].a) == 0) return false;
    if (across == 0) {
      texel = Premultiplied(upper[0]);
      if (down) texel = Mix(texel, Premultiplied(lower[0]), down);
      return true;
    }
    Pair16 pair = Premultiplied(upper);
    if (down) pair = Mix(pair, Premultiplied(lower), down);
    texel = Mix(pair, across);
    return true;
  }

  const Pixel* texels;
  int width;
  int64_t lastX, lastY;
};

int64_t ToPlace(double texels) { return static_cast<int64_t>(std::llround(texels * kOneTexel)); }

double NearWhole(double texels, double near) {
  const double whole = std::round(texels);
  return std::abs(texels - whole) < near ? whole : texels;
}

// The first pixel whose centre is at or after `edge`, within the limits.
int FirstPixel(float edge, int least, int most) {
  return edge > most ? most : edge > least ? static_cast<int>(std::ceil(edge - 0.5f)) : least;
}

// A column that a shape's samples are measured from, the same wherever the shape is cut: a shape
// moved by whole pixels samples its picture at the same places, and shows the same pixels.
int AnchorColumn(float x) {
  constexpr float kFar = 1 << 20;
  return static_cast<int>(std::floor(std::clamp(x, -kFar, kFar)));
}

// The columns `from` to `to` of the picture, each filtered between the two rows of texels that
// the place `y` lies between, for the row of a quad. One buffer to a thread, kept.
const Color16* FilterDown(const Picture& picture, int64_t y, int from, int to) {
  thread_local std::vector<Color16> columns;
  columns.resize(static_cast<size_t>(picture.width) + 1);
  const Pixel* upper = picture.Row(y) + from;
  const uint16_t down = WeightAt(y);
  const Pixel* lower = down ? upper + picture.width : upper;
  Color16* column = columns.data();
  int left = to - from + 1;
  for (; left >= 2; left -= 2, upper += 2, lower += 2, column += 2) {
    Pair16 pair = Premultiplied(upper);
    if (down) pair = Mix(pair, Premultiplied(lower), down);
    __builtin_memcpy(column, &pair, sizeof pair);
  }
  if (left == 1) {
    *column = Premultiplied(*upper);
    if (down) *column = Mix(*column, Premultiplied(*lower), down);
  }
  return columns.data();
}

// One row of a quad whose picture's rows run along the target's: the samples move by `step`
// across it, and stay on one row of texels or between two.
template <bool kAdditive>
void PutRow(const Picture& picture, int64_t x, int64_t step, int64_t y, const Tint& tint,
            Pixel* line, int count) {
  const bool copies = step == kOneTexel && WeightAt(x) == 0 && WeightAt(y) == 0 && x >= 0 &&
                      x + (count - 1) * step <= picture.lastX;
  if (copies) {
    const Pixel* texel = picture.Row(y) + (x >> kPlaceBits);
    for (int i = 0; i < count; ++i) {
      if (texel[i].a != 0) Put<kAdditive>(line[i], tint(Premultiplied(texel[i])));
    }
    return;
  }
  const int64_t last = x + (count - 1) * step;
  const int64_t leftmost = std::clamp<int64_t>(std::min(x, last), 0, picture.lastX);
  const int64_t rightmost = std::clamp<int64_t>(std::max(x, last), 0, picture.lastX);
  const int from = static_cast<int>(leftmost >> kPlaceBits);
  const int to = std::min(static_cast<int>(rightmost >> kPlaceBits) + 1, picture.width - 1);
  const Color16* columns = FilterDown(picture, y, from, to) - from;
  for (int i = 0; i < count; ++i, x += step) {
    // Within the columns filtered, even where a quad too thin for its picture steps so far that
    // the places wrap.
    const int64_t at = std::clamp<int64_t>(x, leftmost, rightmost);
    const Color16* column = columns + (at >> kPlaceBits);
    const uint16_t across = WeightAt(at);
    if (across == 0) {
      if ((*column)[3] != 0) Put<kAdditive>(line[i], tint(*column));
      continue;
    }
    Pair16 pair;
    __builtin_memcpy(&pair, column, sizeof pair);
    if ((pair[3] | pair[7]) != 0) Put<kAdditive>(line[i], tint(Mix(pair, across)));
  }
}

template <bool kAdditive>
void FillRow(Color16 color, Pixel* line, int count) {
  if (!kAdditive && color[3] >= kOpaque) {
    Pixel pixel{};
    Put<false>(pixel, color);
    std::fill(line, line + count, pixel);
    return;
  }
  for (int i = 0; i < count; ++i) Put<kAdditive>(line[i], color);
}

// A quad upright on the target whose picture is upright too, as sprites, tiles and panels are:
// across it only u changes, and down it only v.
struct Upright {
  // Of the six points of a quad in the painter's order, a b c then a c d.
  static bool Fits(const Point* quad) {
    const Point &a = quad[0], &b = quad[1], &c = quad[2], &d = quad[5];
    const auto same = [](const Point& p, const Point& q) {
      return p.x == q.x && p.y == q.y && p.u == q.u && p.v == q.v && p.color == q.color;
    };
    if (!same(quad[3], a) || !same(quad[4], c)) return false;
    if (!(a.color == b.color && a.color == c.color && a.color == d.color)) return false;
    const bool rowFirst = a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x && a.v == b.v &&
                          c.v == d.v && b.u == c.u && d.u == a.u;
    const bool columnFirst = a.x == b.x && b.y == c.y && c.x == d.x && d.y == a.y && a.u == b.u &&
                             c.u == d.u && b.v == c.v && d.v == a.v;
    const float area = std::abs((c.x - a.x) * (c.y - a.y));
    return (rowFirst || columnFirst) && std::isfinite(area) && area >= 1e-6f;
  }

  // From two opposite corners, a and c.
  explicit Upright(const Point* quad)
      : left(std::min(quad[0].x, quad[2].x)),
        right(std::max(quad[0].x, quad[2].x)),
        top(std::min(quad[0].y, quad[2].y)),
        bottom(std::max(quad[0].y, quad[2].y)),
        corner(quad[0]),
        uPerPixel((double{quad[2].u} - quad[0].u) / (double{quad[2].x} - quad[0].x)),
        vPerPixel((double{quad[2].v} - quad[0].v) / (double{quad[2].y} - quad[0].y)) {}

  double U(double x) const { return corner.u + (x - corner.x) * uPerPixel; }
  double V(double y) const { return corner.v + (y - corner.y) * vPerPixel; }

  float left, right, top, bottom;
  Point corner;
  double uPerPixel, vPerPixel;
};

// Narrows the columns `first` to `end` of a row of an upright quad, its samples at the place `y`
// down the picture, to those that may reach what is not clear: the octagon within the clear
// corners, a pixel wider on each side. Beyond an edge of the picture, samples take its edge.
void TrimToCorners(const Upright& quad, const ClearCorners& corners, const Bitmap& picture,
                   int64_t y, int& first, int& end) {
  constexpr double kBeyond = std::numeric_limits<double>::infinity();
  const auto [topLeft, topRight, bottomRight, bottomLeft] = corners.cuts;
  const double t = (static_cast<double>(y) / kOneTexel + 0.5) / picture.height;
  double least = std::max(topLeft - t, bottomLeft - (1 - t));
  double most = std::min(1 + t - topRight, 2 - t - bottomRight);
  if (least <= 1.0 / picture.width) least = -kBeyond;
  if (most >= 1 - 1.0 / picture.width) most = kBeyond;
  if (least >= most || quad.uPerPixel == 0) {
    end = least >= most ? first : end;
    return;
  }
  const auto column = [&](double s) {
    const double x = quad.corner.x + (s - quad.corner.u) / quad.uPerPixel - 0.5;
    return std::clamp(x, static_cast<double>(first), static_cast<double>(end));
  };
  const double one = column(least), other = column(most);
  first = std::max(first, static_cast<int>(std::floor(std::min(one, other))) - 1);
  end = std::min(end, static_cast<int>(std::ceil(std::max(one, other))) + 2);
}

template <bool kAdditive>
void DrawUpright(const Upright& quad, const Clip& clip, const Bitmap* texture,
                 const ClearCorners* corners, Bitmap& target) {
  const int firstRow = FirstPixel(quad.top, clip.top, clip.bottom);
  const int endRow = FirstPixel(quad.bottom, clip.top, clip.bottom);
  const int first = FirstPixel(quad.left, clip.left, clip.right);
  const int end = FirstPixel(quad.right, clip.left, clip.right);
  if (end <= first || firstRow >= endRow) return;
  Pixel* line = target.pixels.data() + static_cast<size_t>(firstRow) * target.width;
  const Tint tint = Tint::Of(quad.corner.color);
  if (!texture) {
    for (int row = firstRow; row < endRow; ++row, line += target.width) {
      FillRow<kAdditive>(tint(kWhite), line + first, end - first);
    }
    return;
  }
  const Picture picture(*texture);
  const int64_t step = ToPlace(NearWhole(quad.uPerPixel * texture->width, kNearWholeStep));
  const int anchor = AnchorColumn(quad.left);
  const int64_t x = ToPlace(NearWhole(quad.U(anchor + 0.5) * texture->width - 0.5, kNearWhole));
  for (int row = firstRow; row < endRow; ++row, line += target.width) {
    const double v = NearWhole(quad.V(row + 0.5) * texture->height - 0.5, kNearWhole);
    const int64_t y = std::clamp<int64_t>(ToPlace(v), 0, picture.lastY);
    int from = first, to = end;
    if (corners) TrimToCorners(quad, *corners, *texture, y, from, to);
    if (from >= to) continue;
    PutRow<kAdditive>(picture, x + (from - anchor) * step, step, y, tint, line + from, to - from);
  }
}

// A value that changes evenly over a triangle, measured from one corner.
struct Slope {
  double base, perX, perY;

  double At(double x, double y) const { return base + perX * x + perY * y; }
};

float CrossingAt(const Point& upper, const Point& lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// Any triangle; a pixel belongs to it when its centre lies inside, half-open at the right and
// bottom edges.
template <bool kAdditive>
void DrawTriangle(const Point* corners, const Clip& clip, const Bitmap* texture, Bitmap& target) {
  Point a = corners[0], b = corners[1], c = corners[2];
  if (std::max({a.y, b.y, c.y}) < clip.top || std::min({a.y, b.y, c.y}) > clip.bottom) return;
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  const double area =
      (double{b.x} - a.x) * (double{c.y} - a.y) - (double{c.x} - a.x) * (double{b.y} - a.y);
  if (!std::isfinite(area) || std::abs(area) < 1e-6) return;

  const auto slope = [&](auto value) {
    const double toB = value(b) - value(a);
    const double toC = value(c) - value(a);
    return Slope{value(a), (toB * (double{c.y} - a.y) - toC * (double{b.y} - a.y)) / area,
                 (toC * (double{b.x} - a.x) - toB * (double{c.x} - a.x)) / area};
  };
  const double width = texture ? texture->width : 0, height = texture ? texture->height : 0;
  const Slope u = slope([&](const Point& p) { return p.u * width - 0.5; });
  const Slope v = slope([&](const Point& p) { return p.v * height - 0.5; });
  const bool oneColor = a.color == b.color && a.color == c.color;
  const Tint tint = Tint::Of(a.color);
  const Slope red = slope([](const Point& p) { return p.color.r / 255.0; });
  const Slope green = slope([](const Point& p) { return p.color.g / 255.0; });
  const Slope blue = slope([](const Point& p) { return p.color.b / 255.0; });
  const Slope alpha = slope([](const Point& p) { return p.color.a / 255.0; });
  const std::optional<Picture> picture = texture ? std::optional<Picture>(*texture) : std::nullopt;

  const int anchor = AnchorColumn(a.x);
  const int endRow = FirstPixel(c.y, clip.top, clip.bottom);
  for (int row = FirstPixel(a.y, clip.top, clip.bottom); row < endRow; ++row) {
    const float y = row + 0.5f;
    const float longEdge = CrossingAt(a, c, y);
    const float shortEdge = y < b.y ? CrossingAt(a, b, y) : CrossingAt(b, c, y);
    const int first = FirstPixel(std::min(longEdge, shortEdge), clip.left, clip.right);
    const int end = FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right);
    Pixel* line = target.pixels.data() + static_cast<size_t>(row) * target.width;
    const double dy = y - a.y;
    const double dx = anchor + 0.5 - a.x;
    const int64_t stepX = ToPlace(u.perX), stepY = ToPlace(v.perX);
    int64_t x = ToPlace(u.At(dx, dy)) + (first - anchor) * stepX;
    int64_t down = ToPlace(v.At(dx, dy)) + (first - anchor) * stepY;
    for (int column = first; column < end; ++column, x += stepX, down += stepY) {
      Color16 texel = kWhite;
      if (picture && !picture->Sample(std::clamp<int64_t>(x, 0, picture->lastX),
                                      std::clamp<int64_t>(down, 0, picture->lastY), texel)) {
        continue;
      }
      if (oneColor) {
        texel = tint(texel);
      } else {
        const double across = column + 0.5 - a.x;
        texel = Tint::Of(static_cast<float>(red.At(across, dy)),
                         static_cast<float>(green.At(across, dy)),
                         static_cast<float>(blue.At(across, dy)),
                         static_cast<float>(alpha.At(across, dy)))(texel);
      }
      Put<kAdditive>(line[column], texel);
    }
  }
}

// A triangle, or a quad of two, in its batch, with the rows of the target that it may touch.
struct Shape {
  size_t first;
  uint32_t batch;
  int top, bottom;
  bool upright;
};

// What a list draws between two of its points, resolved on the calling thread before the threads
// start: a texture drawn by a camera rasterizes itself on first use.
struct Work {
  std::vector<const Bitmap*> pictures;       // Of each batch; none for a plain colour.
  std::vector<Clip> clips;                   // Of each batch, within the area.
  std::vector<const ClearCorners*> corners;  // Of each batch's picture, where worth finding.
  std::vector<Shape> shapes;
};

// A picture's clear corners cost a look at each of its texels, so they are found only for those
// whose upright quads cover several times as many pixels, as the island's tiles do.
constexpr double kCoverWorthTrimming = 4;

// Each texture keeps its corners once found, for the frames and the damaged areas after.
void FindClearCorners(const DrawList& list, Work& work) {
  std::unordered_map<Texture*, double> covered;
  for (const Shape& shape : work.shapes) {
    Texture* texture = list.batches[shape.batch].texture.get();
    if (!shape.upright || !texture || texture->clearCorners) continue;
    const Point* points = &list.points[shape.first];
    covered[texture] += std::abs(points[2].x - points[0].x) * (shape.bottom - shape.top);
  }
  std::vector<Texture*> worth;
  for (const auto& [texture, pixels] : covered) {
    if (pixels >= kCoverWorthTrimming * static_cast<double>(texture->Pixels().pixels.size())) {
      worth.push_back(texture);
    }
  }
  std::vector<const Bitmap*> pictures;
  for (Texture* texture : worth) pictures.push_back(&texture->Pixels());
  std::vector<ClearCorners> corners(worth.size());
  RunInParallel(static_cast<int>(worth.size()),
                [&](int i) { corners[i] = ClearCorners::Of(*pictures[i]); });
  for (size_t i = 0; i < worth.size(); ++i) {
    worth[i]->clearCorners = std::make_shared<const ClearCorners>(corners[i]);
  }
  for (size_t batch = 0; batch < work.pictures.size(); ++batch) {
    const Texture* texture = list.batches[batch].texture.get();
    if (!work.pictures[batch] || !texture->clearCorners || texture->clearCorners->IsEmpty()) {
      continue;
    }
    work.corners[batch] = texture->clearCorners.get();
  }
}

Clip Within(const Clip& clip, const Clip& area) {
  return {std::max(clip.left, area.left), std::max(clip.top, area.top),
          std::min(clip.right, area.right), std::min(clip.bottom, area.bottom)};
}

bool IsEmpty(const Clip& clip) { return clip.left >= clip.right || clip.top >= clip.bottom; }

void AddShapes(const DrawList& list, uint32_t index, const Clip& clip, size_t first, size_t last,
               std::vector<Shape>& shapes) {
  for (size_t i = first; i + 3 <= last;) {
    const Point* points = &list.points[i];
    const bool upright = i + 6 <= last && Upright::Fits(points);
    const size_t size = upright ? 6 : 3;
    float top = points[0].y, bottom = points[0].y;
    for (size_t corner = 1; corner < size; ++corner) {
      top = std::min(top, points[corner].y);
      bottom = std::max(bottom, points[corner].y);
    }
    const int from = FirstPixel(top, clip.top, clip.bottom);
    const int to = FirstPixel(bottom, clip.top, clip.bottom);
    if (from < to) shapes.push_back({i, index, from, to, upright});
    i += size;
  }
}

Work Prepare(const DrawList& list, const Clip& area, size_t from, size_t to) {
  Work work{std::vector<const Bitmap*>(list.batches.size()),
            std::vector<Clip>(list.batches.size()),
            std::vector<const ClearCorners*>(list.batches.size()),
            {}};
  for (uint32_t index = 0; index < list.batches.size(); ++index) {
    const DrawList::Batch& batch = list.batches[index];
    const size_t first = std::max(batch.first, from);
    const size_t last = std::min(batch.first + batch.count, to);
    const Clip clip = Within(batch.clip, area);
    if (first >= last || IsEmpty(clip)) continue;
    const Bitmap* texture = batch.texture ? &batch.texture->Pixels() : nullptr;
    if (texture && texture->pixels.empty()) continue;
    work.pictures[index] = texture;
    work.clips[index] = clip;
    AddShapes(list, index, clip, first, last, work.shapes);
  }
  FindClearCorners(list, work);
  return work;
}

template <bool kAdditive>
void DrawShape(const DrawList& list, const Work& work, const Shape& shape, const Clip& clip,
               Bitmap& target) {
  const Point* points = &list.points[shape.first];
  const Bitmap* texture = work.pictures[shape.batch];
  if (shape.upright) {
    return DrawUpright<kAdditive>(Upright(points), clip, texture, work.corners[shape.batch],
                                  target);
  }
  DrawTriangle<kAdditive>(points, clip, texture, target);
}

void DrawBand(const DrawList& list, const Work& work, const Clip& band, Bitmap& target) {
  for (const Shape& shape : work.shapes) {
    if (shape.bottom <= band.top || shape.top >= band.bottom) continue;
    const Clip clip = Within(work.clips[shape.batch], band);
    if (list.batches[shape.batch].additive) {
      DrawShape<true>(list, work, shape, clip, target);
    } else {
      DrawShape<false>(list, work, shape, clip, target);
    }
  }
}

// Fewer pixels than this are drawn on the calling thread alone: a pool's start would cost more.
constexpr int kLeastParallelPixels = 64 * 1024;
constexpr int kLeastBandRows = 8;
constexpr int kBandsPerThread = 3;

// Bands of whole rows of `area`, one for each piece of a parallel job.
struct Bands {
  explicit Bands(const Clip& area) : area(area) {
    const int rows = area.bottom - area.top;
    const int most = std::max(1, rows / kLeastBandRows);
    const bool large =
        static_cast<int64_t>(rows) * (area.right - area.left) >= kLeastParallelPixels;
    count = large ? std::min(most, ParallelThreads() * kBandsPerThread) : 1;
  }

  Clip operator[](int band) const {
    const int rows = area.bottom - area.top;
    return {area.left, area.top + rows * band / count, area.right,
            area.top + rows * (band + 1) / count};
  }

  Clip area;
  int count;
};

Pixel Unmultiplied(Pixel pixel) {
  const auto divided = [alpha = pixel.a](uint8_t channel) {
    return static_cast<uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {divided(pixel.r), divided(pixel.g), divided(pixel.b), pixel.a};
}

Pixel Premultiplied8(Pixel pixel) {
  const auto times = [alpha = pixel.a](uint8_t channel) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
  };
  return {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

}  // namespace

void RasterizeOnto(const DrawList& list, Bitmap& target, const DrawList::Clip& area, size_t from,
                   size_t to) {
  to = std::min(to, list.points.size());
  const Clip within = Within(area, {0, 0, target.width, target.height});
  if (from >= to || IsEmpty(within)) return;
  const Work work = Prepare(list, within, from, to);
  if (work.shapes.empty()) return;
  const Bands bands(within);
  RunInParallel(bands.count, [&](int band) { DrawBand(list, work, bands[band], target); });
}

Bitmap Rasterize(const DrawList& list) {
  Bitmap target(list.width, list.height, Premultiplied8(list.background));
  RasterizeOnto(list, target, {0, 0, list.width, list.height}, 0, list.points.size());
  const Bands bands({0, 0, target.width, target.height});
  RunInParallel(bands.count, [&](int band) {
    const Clip rows = bands[band];
    const auto first = target.pixels.begin() + static_cast<ptrdiff_t>(rows.top) * target.width;
    const auto end = target.pixels.begin() + static_cast<ptrdiff_t>(rows.bottom) * target.width;
    for (auto pixel = first; pixel != end; ++pixel) {
      if (pixel->a > 0 && pixel->a < 255) *pixel = Unmultiplied(*pixel);
    }
  });
  return target;
}

}  // namespace engine
