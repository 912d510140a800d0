/*
 * Measures characters and renders their coverage from font files that are opened on first need. A
 * character's first lookup picks a face, or marks it as an emoji or as having no width, and stores
 * the result in ems for reuse. Masks build on that lookup and are kept by character, pixel size
 * and outline. The size and outline set on a face persist between calls, so measuring and
 * rendering each set them before they ask for metrics.
 */
#include "engine/widgets/text/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/base/run_local.h"

namespace engine {
namespace {

// For each weight, in order of preference. Only the first must exist.
using TextFiles = std::array<const char*, 3>;
constexpr TextFiles kBoldFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
};
constexpr TextFiles kNormalFiles = {
    "/usr/share/fonts/truetype/quicksand/Quicksand-Regular.ttf",
    "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
};
// Its place in both lists above; Thickening recognises the face by this index, so the two lists
// must agree on it.
constexpr size_t kCjkFace = 1;
constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// Advances come in whole pixels, so measuring at 512 keeps the rounding within 1/512 em.
constexpr int kMeasuringSize = 512;
constexpr float kEmojiAdvance = 1.15f;
constexpr size_t kMaxCachedMasks = 4096;

using Face = std::unique_ptr<TTF_Font, decltype([](TTF_Font* font) { TTF_CloseFont(font); })>;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* s) { SDL_FreeSurface(s); })>;

struct NormalFont : Font {
  NormalFont() : Font(FontStyle::Normal) {}
};

RunLocal<Font> defaultFont;
RunLocal<NormalFont> normalFont;

struct FontLibrary {
  FontLibrary() { TTF_Init(); }
  ~FontLibrary() { TTF_Quit(); }
};

bool HasNoWidth(char32_t code) {
  return code < U' ' || (code >= 0x200B && code <= 0x200F) || (code >= 0xFE00 && code <= 0xFE0F) ||
         code == 0xFEFF || (code >= 0x1F3FB && code <= 0x1F3FF);
}

// Basic letters and digits fail this cheap test, so they neither open the emoji face nor get taken
// for pictures it may hold.
bool MayBeEmoji(char32_t code) { return code >= 0x1F000 || (code >= 0x2300 && code <= 0x2BFF); }

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

// The part of a rendered glyph that has ink.
GlyphMask Trim(const SDL_Surface& surface) {
  // Reads 32-bit pixels with alpha in the top byte; pitch counts bytes, so a quarter of it is the
  // row step.
  auto alphaAt = [&](int x, int y) {
    auto* row = static_cast<const uint32_t*>(surface.pixels) + y * (surface.pitch / 4);
    return static_cast<uint8_t>(row[x] >> 24);
  };
  int left = surface.w, top = surface.h, right = -1, bottom = -1;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  // Without ink, as for a space, right is still -1.
  if (right < left) return {};
  GlyphMask mask{left, top, right - left + 1, bottom - top + 1, {}};
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) mask.alpha.push_back(alphaAt(x, y));
  }
  return mask;
}

}  // namespace

struct Font::Faces {
  struct Glyph {
    TTF_Font* face = nullptr;  // none for emoji and for what has no width
    float advance = 0;
    float shift = 0;  // how far the ink moves right of where the face draws it
  };

  explicit Faces(FontStyle weight)
      : style(weight), files(weight == FontStyle::Bold ? kBoldFiles : kNormalFiles) {}

  // Declared before the faces, so it is destroyed after them: fonts must be closed before
  // TTF_Quit.
  FontLibrary library;
  FontStyle style;
  const TextFiles& files;
  std::array<Face, std::tuple_size_v<TextFiles>> text;
  Face emoji;
  std::unordered_map<char32_t, Glyph> glyphs;
  std::map<std::tuple<char32_t, int, int>, GlyphMask> masks;

  // The first face that has the character; faces are opened when first needed.
  TTF_Font* FaceOf(char32_t code) {
    for (size_t i = 0; i < text.size(); ++i) {
      if (!text[i]) text[i].reset(TTF_OpenFont(files[i], kMeasuringSize));
      if (!text[0]) throw std::runtime_error(std::string("Cannot open the font ") + files[0]);
      if (!text[i] || !TTF_GlyphIsProvided32(text[i].get(), code)) continue;
      TTF_SetFontHinting(text[i].get(), TTF_HINTING_NONE);
      return text[i].get();
    }
    // No face has it, so the first one draws its missing-glyph sign.
    return text[0].get();
  }

  bool HasEmoji(char32_t code) {
    if (!emoji) emoji.reset(TTF_OpenFont(kEmojiFile, 0));
    return emoji && TTF_GlyphIsProvided32(emoji.get(), code);
  }

  Glyph Measure(char32_t code) {
    if (HasNoWidth(code)) return {};
    if (MayBeEmoji(code) && HasEmoji(code)) return {nullptr, kEmojiAdvance};
    TTF_Font* face = FaceOf(code);
    TTF_SetFontSize(face, kMeasuringSize);
    TTF_SetFontOutline(face, 0);
    if (IsDigit(code)) return FitDigit(face, code);
    int advance = 0;
    TTF_GlyphMetrics32(face, code, nullptr, nullptr, nullptr, nullptr, &advance);
    return {face, static_cast<float>(advance) / kMeasuringSize};
  }

  // The typeface gives some digits, such as the 4, far wider sides than the others, so that a
  // number like 181944 reads as "18194 4". Every digit takes the sides of the zero instead.
  static Glyph FitDigit(TTF_Font* face, char32_t code) {
    int minX = 0, maxX = 0, zeroMinX = 0, zeroMaxX = 0, zeroAdvance = 0;
    TTF_GlyphMetrics32(face, code, &minX, &maxX, nullptr, nullptr, nullptr);
    TTF_GlyphMetrics32(face, U'0', &zeroMinX, &zeroMaxX, nullptr, nullptr, &zeroAdvance);
    // The digit's own ink width between the zero's two sides. With ink from 20 to 280, and a zero
    // with ink from 30 to 290 and an advance of 320, this gives 260 + 30 + 30 = 320, and a shift
    // of 10 to the right.
    const int advance = maxX - minX + zeroMinX + zeroAdvance - zeroMaxX;
    return {face, static_cast<float>(advance) / kMeasuringSize,
            static_cast<float>(zeroMinX - minX) / kMeasuringSize};
  }

  const Glyph& Find(char32_t code) {
    auto found = glyphs.find(code);
    // References into an unordered_map survive later insertions, so callers may hold the result
    // while other characters are added.
    return found != glyphs.end() ? found->second : glyphs[code] = Measure(code);
  }

  GlyphMask Render(char32_t code, int pixelSize, int outline) {
    const Glyph& glyph = Find(code);
    TTF_Font* face = glyph.face;
    if (!face) return {};
    TTF_SetFontSize(face, pixelSize);
    TTF_SetFontOutline(face, 0);
    int minX = 0, maxY = 0;
    TTF_GlyphMetrics32(face, code, &minX, nullptr, nullptr, &maxY, nullptr);
    // The surface's top row lies at the ascent, or at the glyph's top if that is higher. Its left
    // column lies at the pen, or at minX if that is negative; an outline widens both. With minX
    // -3, outline 2 and ascent 40, the surface starts 5 pixels left of the pen and 42 above the
    // baseline.
    int ascent = std::max(TTF_FontAscent(face), maxY);
    TTF_SetFontOutline(face, outline);
    Surface surface(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    if (!surface) return {};
    GlyphMask mask = Trim(*surface);
    mask.left +=
        std::min(minX, 0) - outline + static_cast<int>(std::lround(glyph.shift * pixelSize));
    mask.top -= ascent + outline;
    return mask;
  }
};

Font::Font(FontStyle style) : _faces(std::make_unique<Faces>(style)) {}
Font::~Font() = default;

Font& Font::Default() { return *defaultFont; }

Font& Font::Of(FontStyle style) {
  return style == FontStyle::Bold ? *defaultFont : static_cast<Font&>(*normalFont);
}

float Font::Advance(char32_t code) { return _faces->Find(code).advance; }

bool Font::IsEmoji(char32_t code) {
  const auto& glyph = _faces->Find(code);
  // An emoji has an advance but no face; characters without width have neither.
  return !glyph.face && glyph.advance > 0;
}

float Font::Thickening(char32_t code) {
  if (_faces->style != FontStyle::Bold) return 0;
  const TTF_Font* face = _faces->Find(code).face;
  return face && face == _faces->text[kCjkFace].get() ? 0.014f : 0;
}

const GlyphMask& Font::Mask(char32_t code, int pixelSize, int outline) {
  auto& masks = _faces->masks;
  std::tuple key(code, pixelSize, outline);
  if (auto found = masks.find(key); found != masks.end()) return found->second;
  // Dropping the whole cache bounds its memory, and is what ends the life of references returned
  // earlier.
  if (masks.size() >= kMaxCachedMasks) masks.clear();
  return masks[key] = _faces->Render(code, pixelSize, outline);
}

}  // namespace engine
