/*
 * Makes textures whose size is known at once and whose pixels come from a function that is handed
 * to the texture. These functions capture their sources by value, because they can run after the
 * call that made the texture has returned. A picture that cannot be decoded is logged and becomes
 * a single blank pixel instead of an error.
 */
#include "engine/assets/pictures.h"

#include <SDL_ttf.h>

#include "engine/assets/surface.h"
#include "engine/base/log.h"
#include "engine/base/run_local.h"

namespace engine {
namespace {

constexpr const char* kEmojiFontFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
// The font holds its pictures in one size.
constexpr int kEmojiPoints = 109;
constexpr int kEmojiPixels = 136;
// Drawings up to this size are rasterized twice as fine, to stay sharp when zoomed in on.
constexpr int kLargestFineSvg = 640;

struct EmojiFont {
  EmojiFont() {
    TTF_Init();
    font = TTF_OpenFont(kEmojiFontFile, kEmojiPoints);
  }
  ~EmojiFont() {
    // The font has to be closed before the library shuts down. It is null when the file could not
    // be opened.
    if (font) TTF_CloseFont(font);
    TTF_Quit();
  }

  TTF_Font* font = nullptr;
};

RunLocal<EmojiFont> emoji;

Bitmap OrBlank(std::optional<Bitmap> bitmap, const std::string& origin) {
  if (bitmap) return std::move(*bitmap);
  LogError(origin + ": cannot be drawn: " + SDL_GetError());
  return {1, 1};
}

// Centres the picture on a transparent square: one of 100 by 60 gets 20 empty rows above and
// below.
Bitmap Squared(const Bitmap& bitmap) {
  const int side = std::max(bitmap.width, bitmap.height);
  Bitmap square(side, side);
  for (int y = 0; y < bitmap.height; ++y) {
    std::copy_n(&bitmap.At(0, y), bitmap.width,
                &square.At((side - bitmap.width) / 2, y + (side - bitmap.height) / 2));
  }
  return square;
}

int BigEndianAt(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  // The cast matters where char is signed, since a byte from 0x80 up would otherwise set all the
  // higher bits. The caller makes sure that four bytes are there.
  for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(bytes[i]);
  return static_cast<int>(value);
}

}  // namespace

Ref<Texture> SvgTexture(std::string svg, Vec2i size, std::string origin) {
  // A drawing of 640 by 300 is rasterized at 1280 by 600, one of 641 by 300 as it is. The texture
  // keeps its nominal size either way and learns the factor through its detail.
  const int detail = std::max(size.x, size.y) <= kLargestFineSvg ? 2 : 1;
  const Ref<Texture> texture = MakeRef<Texture>(size.x, size.y, [=] {
    return OrBlank(Bitmap::DecodeSvg(svg, size.x * detail, size.y * detail), origin);
  });
  texture->detail = static_cast<float>(detail);
  return texture;
}

Ref<Texture> PngTexture(std::string png, const std::string& origin) {
  constexpr size_t kWidthAt = 16;
  constexpr size_t kHeightAt = 20;
  // The header chunk comes first in a PNG, so the size can be read without decoding. The check of
  // the length covers both numbers, up to byte 24.
  if (!png.starts_with("\x89PNG") || png.size() < kHeightAt + 4) {
    throw ContentError(origin + ": not a PNG file");
  }
  return MakeRef<Texture>(BigEndianAt(png, kWidthAt), BigEndianAt(png, kHeightAt),
                          [=] { return OrBlank(Bitmap::Decode(png), origin); });
}

Ref<Texture> GlyphTexture(std::string glyph, int size) {
  const Ref<Texture> texture = MakeRef<Texture>(size, size, [=] {
    SDL_Surface* surface =
        emoji->font ? TTF_RenderUTF8_Blended(emoji->font, glyph.c_str(), {255, 255, 255, 255})
                    : nullptr;
    return Squared(OrBlank(TakeSurface(surface), "glyph " + glyph));
  });
  // At the default size of 128 this is 136 / 128 = 1.0625. A size of 0 must not divide.
  texture->detail = static_cast<float>(kEmojiPixels) / static_cast<float>(std::max(size, 1));
  return texture;
}

}  // namespace engine
