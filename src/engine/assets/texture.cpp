/*
 * Sets a picture's size at once but makes its pixels from a source function when they are first
 * asked for. A derived picture holds its parent's store, not the parent, and applies its change
 * when its own pixels are needed. Replace puts in a new store and forgets the cached versions, so
 * pictures derived earlier still show the old pixels.
 */
#include "engine/assets/texture.h"

#include "engine/assets/sprite.h"

namespace engine {

// Shared with the textures derived from it, which may outlive the texture or its replacement.
struct Texture::Store {
  Source source;
  std::optional<Bitmap> pixels;

  const Bitmap& Get() {
    if (!pixels) pixels = source();
    return *pixels;
  }
};

Texture::Texture(int width, int height, Source source) {
  Replace(width, height, std::move(source));
}

Texture::Texture(Bitmap bitmap) { Replace(std::move(bitmap)); }

Ref<Texture> Texture::Read(const std::string& path) {
  const Ref<Sprite> sprite = LoadAsset<Sprite>(path);
  return sprite ? sprite->texture : nullptr;
}

const Bitmap& Texture::Pixels() { return _store->Get(); }

bool Texture::IsRasterized() const { return _store->pixels.has_value(); }

void Texture::Replace(int width, int height, Source source) {
  _width = width;
  _height = height;
  _store = std::make_shared<Store>(Store{std::move(source), std::nullopt});
  _grey = _silhouette = _outline = _halved = nullptr;
  coverage.reset();
  clearCorners.reset();
}

void Texture::Replace(Bitmap bitmap) {
  // The size must be read before the bitmap is moved from. With no source to run, the store relies
  // on the pixels set next.
  Replace(bitmap.width, bitmap.height, nullptr);
  _store->pixels = std::move(bitmap);
}

// The pixels that a derived texture was made from go again unless something else held them, so that
// a picture drawn only smaller is not kept whole beside its smaller copy.
Ref<Texture> Texture::Derive(int width, int height, std::function<Bitmap(const Bitmap&)> change) {
  const Ref<Texture> derived = MakeRef<Texture>(width, height, [store = _store, change] {
    const bool wasHeld = store->pixels.has_value();
    Bitmap made = change(store->Get());
    if (!wasHeld && store->source) store->pixels.reset();
    return made;
  });
  derived->detail = detail;
  return derived;
}

Ref<Texture> Texture::Blurred(int radius) {
  // The radius is in units of the texture's size: at a detail of 2, a radius of 3 covers 6 pixels
  // of the bitmap.
  const int inPixels = RoundToInt(radius * detail);
  return Derive(_width, _height, [=](const Bitmap& sharp) { return sharp.Blurred(inPixels); });
}

Ref<Texture> Texture::Grey() {
  if (_grey) return _grey;
  return _grey = Derive(_width, _height, [](Bitmap bitmap) {
           for (Pixel& pixel : bitmap.pixels) {
             // The weights add up to 256, so the shift keeps white at 255; pure red becomes 77 *
             // 255 >> 8 = 76.
             pixel.r = pixel.g = pixel.b = (77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8;
           }
           return bitmap;
         });
}

Ref<Texture> Texture::Silhouette() {
  if (!_silhouette)
    _silhouette = Derive(_width, _height, [](const Bitmap& it) { return it.Grown(0); });
  return _silhouette;
}

Ref<Texture> Texture::Outline(int width) {
  // Only the last width is kept, told by the size: for a texture 100 wide, an outline of 2 is 104
  // wide.
  if (_outline && _outline->_width == _width + 2 * width) return _outline;
  const Vec2i size(_width, _height);
  _outline = Derive(_width + 2 * width, _height + 2 * width, [=](const Bitmap& bitmap) {
    return bitmap.Resized(size.x, size.y).Grown(width);
  });
  _outline->detail = 1;
  return _outline;
}

Ref<Texture> Texture::Halved() {
  if (_halved) return _halved;
  _halved = Derive(_width, _height, [](const Bitmap& bitmap) {
    // Rounds up, so that a side of one pixel does not shrink to none.
    return bitmap.Resized((bitmap.width + 1) / 2, (bitmap.height + 1) / 2);
  });
  _halved->detail = detail / 2;
  return _halved;
}

}  // namespace engine
