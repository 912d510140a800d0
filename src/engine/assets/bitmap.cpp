/*
 * Decodes, resizes, blurs, grows and encodes RGBA bitmaps through SDL and SDL_image. Resizing and
 * blurring share one scheme: MakeTaps works out which source pixels feed each target pixel, and
 * FilterRows applies that to the rows while transposing. Running it twice therefore covers both
 * axes and turns the image upright again. Decoding ends in TakeSurface, which owns and frees the
 * surface it is given.
 */
#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/surface.h"

namespace engine {
namespace {

// The source pixels along one axis that make up one target pixel.
struct Taps {
  // The weights belong to consecutive pixels from `first` on and add up to 1.
  int first = 0;
  std::vector<float> weights;
};

// `weigh` is given a source pixel's distance from the target pixel's centre, up to `reach`.
template <class Weigh>
std::vector<Taps> MakeTaps(int from, int to, float reach, Weigh weigh) {
  std::vector<Taps> all(to);
  for (int i = 0; i < to; ++i) {
    // Pixel centres lie at half steps. Shrinking 4 to 2 puts target 0 at 0.5 with a reach of 1.5,
    // so pixels 0 to 2 weigh 1, 1 and 0, or 0.5, 0.5 and 0 once divided by the total.
    const float center = (i + 0.5f) * from / to - 0.5f;
    Taps& taps = all[i];
    taps.first = std::max(0, static_cast<int>(std::ceil(center - reach)));
    const int last = std::min(from - 1, static_cast<int>(std::floor(center + reach)));
    float total = 0;
    for (int at = taps.first; at <= last; ++at) {
      total += taps.weights.emplace_back(weigh(std::abs(at - center)));
    }
    // Taps beyond the edge were cut off, and dividing by what remains keeps borders from fading.
    for (float& weight : taps.weights) weight /= total;
  }
  return all;
}

// Averages areas when shrinking and interpolates when enlarging.
std::vector<Taps> ResizeTaps(int from, int to) {
  const float reach = (std::max(1.0f, static_cast<float>(from) / to) + 1) / 2;
  return MakeTaps(from, to, reach,
                  [=](float distance) { return std::min(1.0f, reach - distance); });
}

// A Gaussian whose standard deviation is half the radius, cut off at three deviations.
std::vector<Taps> BlurTaps(int size, float radius) {
  return MakeTaps(size, size, radius * 1.5f, [=](float distance) {
    return std::exp(-2 * distance * distance / (radius * radius));
  });
}

// Filters the rows and gives the result transposed, so that a second pass does the columns.
Bitmap FilterRows(const Bitmap& source, const std::vector<Taps>& columns) {
  Bitmap result(source.height, static_cast<int>(columns.size()));
  for (int y = 0; y < source.height; ++y) {
    for (int x = 0; x < result.height; ++x) {
      const Pixel* pixel = &source.At(columns[x].first, y);
      float r = 0, g = 0, b = 0, a = 0;
      for (const float weight : columns[x].weights) {
        // Colour counts by its alpha, so clear pixels do not tint their neighbours. Opaque red and
        // a clear pixel in equal parts give pure red with alpha 128.
        const float cover = weight * pixel->a;
        r += cover * pixel->r;
        g += cover * pixel->g;
        b += cover * pixel->b;
        a += cover;
        ++pixel;
      }
      // Nothing visible here: the pixel keeps its default, and the division by `a` is avoided.
      if (a <= 0) continue;
      const auto byte = [](float value) { return static_cast<uint8_t>(std::lround(value)); };
      result.At(y, x) = {byte(r / a), byte(g / a), byte(b / a), byte(a)};
    }
  }
  return result;
}

// Does not copy: `bytes` must outlive the stream.
SDL_RWops* Stream(std::string_view bytes) {
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

std::optional<Bitmap> TakeSurface(SDL_Surface* surface) {
  // Lets callers pass a failed decode straight in.
  if (!surface) return std::nullopt;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surface);
  if (!rgba) return std::nullopt;
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h && rgba->w > 0; ++y) {
    // Copied row by row, since `pitch` may be wider than the pixels.
    const char* row = static_cast<const char*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
    std::memcpy(&bitmap.At(0, y), row, rgba->w * sizeof(Pixel));
  }
  SDL_FreeSurface(rgba);
  return bitmap;
}

// `this->width` is the clamped member, whereas plain `width` would be the parameter, which may be
// negative.
Bitmap::Bitmap(int width, int height, Pixel fill)
    : width(std::max(width, 0)),
      height(std::max(height, 0)),
      pixels(static_cast<size_t>(this->width) * this->height, fill) {}

std::optional<Bitmap> Bitmap::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // The 1 makes SDL_image close the stream, even on failure.
  return TakeSurface(IMG_Load_RW(Stream(bytes), 1));
}

std::optional<Bitmap> Bitmap::DecodeSvg(std::string_view svg, int width, int height) {
  if (svg.empty()) return std::nullopt;
  SDL_RWops* stream = Stream(svg);
  SDL_Surface* surface = IMG_LoadSizedSVG_RW(stream, width, height);
  // The sized SVG loader leaves its stream open, so it is closed here.
  SDL_RWclose(stream);
  return TakeSurface(surface);
}

Bitmap Bitmap::Resized(int newWidth, int newHeight) const {
  if (pixels.empty() || newWidth <= 0 || newHeight <= 0) return {newWidth, newHeight};
  return FilterRows(FilterRows(*this, ResizeTaps(width, newWidth)), ResizeTaps(height, newHeight));
}

Bitmap Bitmap::Blurred(int radius) const {
  if (pixels.empty() || radius <= 0) return *this;
  return FilterRows(FilterRows(*this, BlurTaps(width, radius)), BlurTaps(height, radius));
}

// Spreads alpha over a disc and paints everything white, taking the strongest cover that reaches
// each pixel. The rim is softened: for radius 2, offset (2, 0) has full strength 256, while (2, 1)
// has 195 and turns alpha 255 into 194.
Bitmap Bitmap::Grown(int radius) const {
  Bitmap grown(width + 2 * radius, height + 2 * radius, {255, 255, 255, 0});
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const float cover = std::clamp(radius + 1 - std::hypot(dx, dy), 0.0, 1.0);
      const int strength = static_cast<int>(cover * 256);
      for (int y = 0; y < height && strength > 0; ++y) {
        const Pixel* from = pixels.data() + static_cast<size_t>(y) * width;
        Pixel* to = &grown.At(radius + dx, y + radius + dy);
        for (int x = 0; x < width; ++x) {
          to[x].a = std::max(to[x].a, static_cast<uint8_t>(from[x].a * strength >> 8));
        }
      }
    }
  }
  return grown;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
  // The surface borrows the pixels, which are only read, and freeing it leaves them alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

std::vector<uint8_t> Bitmap::EncodePng() const {
  // More than a PNG of these pixels can take, even stored without compression.
  std::vector<uint8_t> bytes(pixels.size() * 8 + static_cast<size_t>(height) + 4096);
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<Pixel*>(pixels.data()), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
  const bool saved = out && surface && IMG_SavePNG_RW(surface, out, 0) == 0;
  // The write position is the PNG's length, so it must be read before the stream closes.
  const Sint64 length = out ? SDL_RWtell(out) : 0;
  SDL_FreeSurface(surface);
  if (out) SDL_RWclose(out);
  if (!saved || length <= 0) return {};
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

}  // namespace engine
