#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/assets/bitmap.h"
#include "engine/base/math.h"

namespace engine {

struct ClearCorners;
struct Coverage;

// A picture that can be drawn. Its size is known at once; its pixels are made when first needed,
// so a run that draws nothing rasterizes nothing.
class Texture : public Asset {
 public:
  // Must capture only values and Refs.
  using Source = std::function<Bitmap()>;

  Texture(int width, int height, Source source);
  explicit Texture(Bitmap bitmap);
  // The picture of the sprite at that path.
  static Ref<Texture> Read(const std::string& path);

  int Width() const { return _width; }
  int Height() const { return _height; }
  Vec2 Size() const { return Vec2(_width, _height); }

  const Bitmap& Pixels();
  bool IsRasterized() const;
  void Replace(int width, int height, Source source);
  void Replace(Bitmap bitmap);

  Ref<Texture> Blurred(int radius);

  // Versions of the picture for the painter, each made once.
  Ref<Texture> Grey();
  Ref<Texture> Silhouette();        // White wherever it is opaque.
  Ref<Texture> Outline(int width);  // The silhouette grown by `width` on each side.
  Ref<Texture> Halved();            // Of the same size, with half the detail.

  // Pixels of the bitmap to one of the texture's size: a drawing is rasterized finer than it says.
  float detail = 1;
  // Where the pixels are not clear, as the window found when it first drew them; dropped when they
  // change.
  std::shared_ptr<const Coverage> coverage;
  // How much of each corner is clear, as the rasterizer found when a frame first drew it over
  // many pixels; dropped when the pixels change.
  std::shared_ptr<const ClearCorners> clearCorners;

 private:
  struct Store;

  Ref<Texture> Derive(int width, int height, std::function<Bitmap(const Bitmap&)> change);

  int _width = 0;
  int _height = 0;
  std::shared_ptr<Store> _store;
  Ref<Texture> _grey, _silhouette, _outline, _halved;
};

}  // namespace engine
