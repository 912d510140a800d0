/*
 * Draws a laid-out text into a bitmap at a given scale. The bounds of the ink fix the bitmap's
 * size and its origin. Glyph masks are stamped into a coverage buffer as one shape, and a flood
 * then colours that shape onto the picture and clears the buffer for the next. Outlines and
 * shadows are flooded first, in one go, and then the characters one by one. Layout coordinates
 * grow upward and pixel rows downward, so the pen's height is flipped on the way.
 */
#include "engine/widgets/text/text_bitmap.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/widgets/text/font.h"

namespace engine {
namespace {

// Small glyphs are drawn at twice their size, so that they can stand between pixels.
constexpr float kLargestOversampledSize = 56;
// How far glyphs reach past their line and their advance, in ems.
constexpr float kAbove = 1.1f, kBelow = 0.35f, kBeside = 0.12f;

// A premultiplied picture that coverage is laid on.
class Sheet {
 public:
  Sheet(int width, int height, int oversampling)
      : _width(width),
        _height(height),
        _oversampling(oversampling),
        _coverage(static_cast<size_t>(width) * height * oversampling * oversampling),
        _pixels(static_cast<size_t>(width) * height, Vec4(0)) {}

  // Adds to the shape that the next Flood colours. `at` is in oversampled pixels.
  void Stamp(const GlyphMask& mask, Vec2i at) {
    const Vec2i corner = at + Vec2i(mask.left, mask.top);
    const Vec2i low = glm::max(corner, 0);
    const Vec2i high =
        glm::min(corner + Vec2i(mask.width, mask.height), Vec2i(_width, _height) * _oversampling);
    for (int y = low.y; y < high.y; ++y) {
      const uint8_t* from = mask.alpha.data() + (y - corner.y) * mask.width;
      uint8_t* to = _coverage.data() + y * _width * _oversampling;
      // The larger value is kept, not the sum, so overlapping masks join into one shape without
      // getting denser.
      for (int x = low.x; x < high.x; ++x) to[x] = std::max(to[x], from[x - corner.x]);
    }
    // Whole pixels touched by the stamp: at an oversampling of 2, samples 5 up to 9 give pixels 2
    // up to 5.
    _low = glm::min(_low, low / _oversampling);
    _high = glm::max(_high, (high + _oversampling - 1) / _oversampling);
  }

  // `colorAt` gives the colour of a row of pixels.
  void Flood(auto colorAt) {
    for (int y = _low.y; y < _high.y; ++y) {
      const Color color = colorAt(y);
      for (int x = _low.x; x < _high.x; ++x) {
        const float alpha = TakeCoverage(x, y) * color.a;
        if (alpha <= 0) continue;
        Vec4& pixel = _pixels[y * _width + x];
        // Source over destination, both premultiplied: white at 0.5 on opaque black gives grey 0.5
        // with alpha 1.
        pixel = Vec4(color.r, color.g, color.b, 1) * alpha + pixel * (1 - alpha);
      }
    }
    // An empty region again, so the next Flood visits just the pixels stamped after this one.
    _low = Vec2i(std::numeric_limits<int>::max());
    _high = Vec2i(0);
  }

  // Clear pixels get the colour `edge`, which filtering blends into their neighbours.
  Bitmap ToBitmap(Color edge) const {
    auto toByte = [](float value) {
      return static_cast<uint8_t>(std::lround(Clamp01(value) * 255));
    };
    Bitmap bitmap(_width, _height, {toByte(edge.r), toByte(edge.g), toByte(edge.b), 0});
    for (size_t i = 0; i < _pixels.size(); ++i) {
      const Vec4& p = _pixels[i];
      if (p.a <= 0) continue;
      // Divides the alpha back out: a stored red of 0.25 at alpha 0.5 becomes red 0.5.
      bitmap.pixels[i] = {toByte(p.r / p.a), toByte(p.g / p.a), toByte(p.b / p.a), toByte(p.a)};
    }
    return bitmap;
  }

 private:
  float TakeCoverage(int x, int y) {
    int sum = 0;
    for (int row = y * _oversampling; row < (y + 1) * _oversampling; ++row) {
      uint8_t* samples = _coverage.data() + (row * _width + x) * _oversampling;
      for (int i = 0; i < _oversampling; ++i) sum += std::exchange(samples[i], 0);
    }
    return sum / (255.f * _oversampling * _oversampling);
  }

  int _width, _height, _oversampling;
  std::vector<uint8_t> _coverage;
  std::vector<Vec4> _pixels;
  Vec2i _low{std::numeric_limits<int>::max()};
  Vec2i _high{0};
};

Color GradientAt(const std::vector<Color>& stops, float part) {
  if (stops.empty()) return kWhite;
  // With three stops, 0.75 gives place 1.5, halfway from the second to the third. At 1 the place
  // is the last stop, and the min below keeps the next index in range.
  const float place = Clamp01(part) * (stops.size() - 1);
  const size_t stop = static_cast<size_t>(place);
  return Lerp(stops[stop], stops[std::min(stop + 1, stops.size() - 1)], place - stop);
}

GlyphMask Underline(float width, float size) {
  // At size 50 the line starts 6 pixels under the baseline and is 3 thick. Its width is rounded up
  // so that neighbours leave no gap.
  GlyphMask line{0, RoundToInt(size * 0.12f), CeilToInt(width), CeilToInt(size * 0.06f), {}};
  line.alpha.assign(static_cast<size_t>(line.width) * line.height, 255);
  return line;
}

}  // namespace

Rect InkBounds(const TextLayout& layout, const TextInk& ink, float scale) {
  if (layout.chars.empty()) return {};
  Vec2 low = layout.chars.front().pen, high = low;
  for (const PlacedChar& c : layout.chars) {
    low = glm::min(low, c.pen - Vec2(kBeside, kBelow) * c.size);
    high = glm::max(high, c.pen + Vec2(c.advance, 0) + Vec2(kBeside, kAbove) * c.size);
  }
  // The shadow falls downward, so it extends just the lower side.
  low -= Vec2(0, ink.shadow) + ink.outlineWidth;
  high += ink.outlineWidth;
  // Rounds outward: at scale 2, a low side of -0.3 becomes -0.5.
  return Rect::FromMinMax(glm::floor(low * scale) / scale, glm::ceil(high * scale) / scale);
}

Bitmap RasterizeText(const TextLayout& layout, const TextInk& ink, float scale) {
  const Rect bounds = InkBounds(layout, ink, scale);
  const int oversampling = layout.fontSize * scale <= kLargestOversampledSize ? 2 : 1;
  const float fine = scale * oversampling;
  Font& font = Font::Of(layout.fontStyle);
  Sheet sheet(RoundToInt(bounds.width * scale), RoundToInt(bounds.height * scale), oversampling);
  // Across, the pen stops at samples, so at scale 1 with oversampling 2 an x of 10.3 lands on
  // sample 21, or pixel 10.5.
  auto penOf = [&](const PlacedChar& c) {
    // Baselines lie on whole pixels, which keeps level strokes sharp.
    return Vec2i(RoundToInt((c.pen.x - bounds.x) * fine),
                 RoundToInt((bounds.max().y - c.pen.y) * scale) * oversampling);
  };
  auto stamp = [&](const PlacedChar& c, int outline, int drop) {
    if (c.style.code == kSquareCode) return;
    const int size = std::max(RoundToInt(c.size * fine), 1);
    const GlyphMask& mask = font.Mask(c.style.code, size, outline);
    sheet.Stamp(mask, penOf(c));
    if (drop > 0) sheet.Stamp(mask, penOf(c) + Vec2i(0, drop));
  };

  // The rows that the gradient runs over: from the top of a line's capitals to its baseline, or
  // from the first line's capitals to the last line's baseline.
  const auto capTop = [&](const PlacedChar& c) {
    return static_cast<float>(penOf(c).y) / oversampling - 0.75f * c.size * scale;
  };
  const auto baseline = [&](const PlacedChar& c) {
    return static_cast<float>(penOf(c).y) / oversampling;
  };
  float textTop = std::numeric_limits<float>::max();
  float textBaseline = std::numeric_limits<float>::lowest();
  for (const PlacedChar& c : layout.chars) {
    textTop = std::min(textTop, capTop(c));
    textBaseline = std::max(textBaseline, baseline(c));
  }

  const bool outlined = ink.outlineWidth > 0 || ink.shadow > 0;
  // Laid under the whole text first, so one letter's outline never covers the face of its
  // neighbour.
  if (outlined) {
    for (const PlacedChar& c : layout.chars) {
      // The outline mask is a band along the edge; the plain mask at width 0 fills the middle of
      // thick strokes.
      for (int width : {0, RoundToInt(ink.outlineWidth * fine)}) {
        stamp(c, width, RoundToInt(ink.shadow * fine));
      }
    }
    sheet.Flood([&](int) { return ink.outlineColor; });
  }
  for (const PlacedChar& c : layout.chars) {
    stamp(c, 0, 0);
    const int thickening = RoundToInt(font.Thickening(c.style.code) * c.size * fine);
    if (thickening > 0) stamp(c, thickening, 0);
    if (c.style.underline) sheet.Stamp(Underline(c.advance * fine, c.size * fine), penOf(c));
    const float top = ink.gradientOverText ? textTop : capTop(c);
    const float height = (ink.gradientOverText ? textBaseline : baseline(c)) - top;
    sheet.Flood([&](int y) {
      // Rows above the top or below the baseline fall outside 0 to 1, and GradientAt clamps them
      // to the end stops.
      const float part = height > 0 ? (y - top) / height : 0;
      return c.style.color.value_or(ink.color) * GradientAt(ink.gradient, part);
    });
  }
  return sheet.ToBitmap(outlined ? ink.outlineColor : ink.color);
}

}  // namespace engine
