// SDL's own software renderer does not filter the textures of triangles, which leaves scaled art
// and text jagged, so pictures and captures are drawn here.

#include <algorithm>
#include <cmath>

#include "engine/base/worker_pool.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using Point = DrawList::Point;

// Channels from 0 to 255, the colours multiplied by alpha.
struct Blend {
  float r, g, b, a;
};

// A value that changes evenly over a triangle.
struct Slope {
  float base, perX, perY;

  float At(float x, float y) const { return base + perX * x + perY * y; }
};

// x and y are in texels, whose centres lie on whole numbers.
Blend Sample(const Bitmap& bitmap, float x, float y) {
  x = std::clamp(x, 0.0f, bitmap.width - 1.0f);
  y = std::clamp(y, 0.0f, bitmap.height - 1.0f);
  const int left = static_cast<int>(x);
  const int top = static_cast<int>(y);
  const float across = x - left;
  const float down = y - top;
  const Pixel* upper = bitmap.pixels.data() + static_cast<size_t>(top) * bitmap.width + left;
  const Pixel* lower = down > 0 ? upper + bitmap.width : upper;
  const int step = across > 0;

  Blend sum{0, 0, 0, 0};
  const auto add = [&sum](Pixel pixel, float weight) {
    const float cover = pixel.a * weight;
    const float share = cover * (1 / 255.0f);
    sum = {sum.r + pixel.r * share, sum.g + pixel.g * share, sum.b + pixel.b * share,
           sum.a + cover};
  };
  add(upper[0], (1 - across) * (1 - down));
  add(upper[step], across * (1 - down));
  add(lower[0], (1 - across) * down);
  add(lower[step], across * down);
  return sum;
}

uint8_t ToByte(float value) { return static_cast<uint8_t>(std::clamp(value + 0.5f, 0.0f, 255.0f)); }

// The first pixel whose centre is at or after `edge`, within the limits.
int FirstPixel(float edge, int least, int most) {
  return edge > most ? most : edge > least ? static_cast<int>(std::ceil(edge - 0.5f)) : least;
}

float CrossingAt(const Point& upper, const Point& lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

// `target` holds premultiplied pixels.
void DrawTriangle(const Point* corners, const DrawList::Batch& batch, const DrawList::Clip& clip,
                  const Bitmap* texture, Bitmap& target) {
  Point a = corners[0], b = corners[1], c = corners[2];
  if (std::max({a.y, b.y, c.y}) < clip.top || std::min({a.y, b.y, c.y}) > clip.bottom) return;
  if (b.y < a.y) std::swap(a, b);
  if (c.y < b.y) std::swap(b, c);
  if (b.y < a.y) std::swap(a, b);
  const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
  if (!std::isfinite(area) || std::abs(area) < 1e-6f) return;

  // Measured from corner a.
  const auto slope = [&](auto value) {
    const float toB = value(b) - value(a);
    const float toC = value(c) - value(a);
    return Slope{value(a), (toB * (c.y - a.y) - toC * (b.y - a.y)) / area,
                 (toC * (b.x - a.x) - toB * (c.x - a.x)) / area};
  };
  const Slope u = slope([&](const Point& p) { return texture ? p.u * texture->width - 0.5f : 0; });
  const Slope v = slope([&](const Point& p) { return texture ? p.v * texture->height - 0.5f : 0; });
  const Slope red = slope([](const Point& p) { return p.color.r / 255.0f; });
  const Slope green = slope([](const Point& p) { return p.color.g / 255.0f; });
  const Slope blue = slope([](const Point& p) { return p.color.b / 255.0f; });
  const Slope alpha = slope([](const Point& p) { return p.color.a / 255.0f; });

  const int endRow = FirstPixel(c.y, clip.top, clip.bottom);
  for (int row = FirstPixel(a.y, clip.top, clip.bottom); row < endRow; ++row) {
    const float y = row + 0.5f;
    const float longEdge = CrossingAt(a, c, y);
    const float shortEdge = y < b.y ? CrossingAt(a, b, y) : CrossingAt(b, c, y);
    const int end = FirstPixel(std::max(longEdge, shortEdge), clip.left, clip.right);
    Pixel* line = target.pixels.data() + static_cast<size_t>(row) * target.width;
    const float dy = y - a.y;
    for (int x = FirstPixel(std::min(longEdge, shortEdge), clip.left, clip.right); x < end; ++x) {
      const float dx = x + 0.5f - a.x;
      const Blend texel =
          texture ? Sample(*texture, u.At(dx, dy), v.At(dx, dy)) : Blend{255, 255, 255, 255};
      if (texel.a <= 0) continue;
      const float opacity = alpha.At(dx, dy);
      const float rest = batch.additive ? 1 : 1 - texel.a * opacity * (1 / 255.0f);
      Pixel& pixel = line[x];
      pixel = {ToByte(texel.r * red.At(dx, dy) * opacity + pixel.r * rest),
               ToByte(texel.g * green.At(dx, dy) * opacity + pixel.g * rest),
               ToByte(texel.b * blue.At(dx, dy) * opacity + pixel.b * rest),
               ToByte(texel.a * opacity + pixel.a * rest)};
    }
  }
}

Pixel Scaled(Pixel pixel, float factor) {
  return {ToByte(pixel.r * factor), ToByte(pixel.g * factor), ToByte(pixel.b * factor), pixel.a};
}

// Fewer pixels than this are drawn on the calling thread alone: a pool's start would cost more.
constexpr int kLeastParallelPixels = 64 * 1024;
constexpr int kLeastBandRows = 8;
constexpr int kBandsPerThread = 3;

// The pictures of the batches, resolved on the calling thread: a texture drawn by a camera
// rasterizes itself on first use. None for a plain colour.
struct Pictures {
  std::vector<const Bitmap*> ofBatch;
  std::vector<bool> shown;
};

DrawList::Clip Within(const DrawList::Clip& clip, const DrawList::Clip& area) {
  return {std::max(clip.left, area.left), std::max(clip.top, area.top),
          std::min(clip.right, area.right), std::min(clip.bottom, area.bottom)};
}

bool IsEmpty(const DrawList::Clip& clip) {
  return clip.left >= clip.right || clip.top >= clip.bottom;
}

Pictures Resolve(const DrawList& list, const DrawList::Clip& area, size_t from, size_t to) {
  Pictures pictures{std::vector<const Bitmap*>(list.batches.size()),
                    std::vector<bool>(list.batches.size())};
  for (size_t i = 0; i < list.batches.size(); ++i) {
    const DrawList::Batch& batch = list.batches[i];
    if (batch.first + batch.count <= from || batch.first >= to) continue;
    if (IsEmpty(Within(batch.clip, area))) continue;
    const Bitmap* texture = batch.texture ? &batch.texture->Pixels() : nullptr;
    pictures.ofBatch[i] = texture;
    pictures.shown[i] = !texture || !texture->pixels.empty();
  }
  return pictures;
}

void DrawWithin(const DrawList& list, const Pictures& pictures, Bitmap& target,
                const DrawList::Clip& area, size_t from, size_t to) {
  for (size_t index = 0; index < list.batches.size(); ++index) {
    const DrawList::Batch& batch = list.batches[index];
    const size_t first = std::max(batch.first, from);
    const size_t last = std::min(batch.first + batch.count, to);
    if (first >= last || !pictures.shown[index]) continue;
    const DrawList::Clip clip = Within(batch.clip, area);
    if (IsEmpty(clip)) continue;
    for (size_t i = first; i + 3 <= last; i += 3) {
      DrawTriangle(&list.points[i], batch, clip, pictures.ofBatch[index], target);
    }
  }
}

// Bands of whole rows of `area`, one for each piece of a parallel job.
struct Bands {
  Bands(const DrawList::Clip& area) : area(area) {
    const int rows = area.bottom - area.top;
    const int most = std::max(1, rows / kLeastBandRows);
    const bool large =
        static_cast<int64_t>(rows) * (area.right - area.left) >= kLeastParallelPixels;
    count = large ? std::min(most, ParallelThreads() * kBandsPerThread) : 1;
  }

  DrawList::Clip operator[](int band) const {
    const int rows = area.bottom - area.top;
    return {area.left, area.top + rows * band / count, area.right,
            area.top + rows * (band + 1) / count};
  }

  DrawList::Clip area;
  int count;
};

}  // namespace

void RasterizeOnto(const DrawList& list, Bitmap& target, const DrawList::Clip& area, size_t from,
                   size_t to) {
  to = std::min(to, list.points.size());
  const DrawList::Clip within = Within(area, {0, 0, target.width, target.height});
  if (from >= to || IsEmpty(within)) return;
  const Pictures pictures = Resolve(list, within, from, to);
  const Bands bands(within);
  RunInParallel(bands.count,
                [&](int band) { DrawWithin(list, pictures, target, bands[band], from, to); });
}

Bitmap Rasterize(const DrawList& list) {
  Bitmap target(list.width, list.height, Scaled(list.background, list.background.a / 255.0f));
  RasterizeOnto(list, target, {0, 0, list.width, list.height}, 0, list.points.size());
  for (Pixel& pixel : target.pixels) {
    if (pixel.a > 0 && pixel.a < 255) pixel = Scaled(pixel, 255.0f / pixel.a);
  }
  return target;
}

}  // namespace engine
