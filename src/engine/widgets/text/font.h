#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The coverage of one glyph. `left` and `top` place its first pixel from the pen on the baseline,
// with y growing downward.
struct GlyphMask {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  std::vector<uint8_t> alpha;
};

// The weights of the typeface.
enum class FontStyle { Bold, Normal };

// The typeface in one weight, with CJK and symbol faces behind it for the characters that it
// lacks. Measures are in ems, so a layout is the same at every resolution.
class Font {
 public:
  static constexpr float kLineHeight = 1.2f;
  static constexpr float kAscent = 0.95f;
  static constexpr float kMiddle = kAscent - kLineHeight / 2;  // Of a line, above its baseline.

  // The bold one, which labels use unless they ask for another.
  static Font& Default();
  static Font& Of(FontStyle style);
  explicit Font(FontStyle style = FontStyle::Bold);
  ~Font();

  float Advance(char32_t code);
  // True for what is drawn as a colour picture instead of a mask.
  bool IsEmoji(char32_t code);
  // How much outline a glyph of the light CJK face needs, to weigh as much as its bold neighbours.
  float Thickening(char32_t code);
  // The glyph, or with `outline` a band that many pixels to each side of its edge. Valid until
  // the next call.
  const GlyphMask& Mask(char32_t code, int pixelSize, int outline);

 private:
  struct Faces;
  std::unique_ptr<Faces> _faces;
};

}  // namespace engine
