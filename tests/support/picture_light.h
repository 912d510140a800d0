#pragma once

#include <algorithm>

#include "core/prelude.h"
#include "engine/assets/bitmap.h"

namespace thornvale {

// The sum of the colours of the part of `place`, in pixels from the bottom left, that lies on the
// picture: how light that part of the screen shows.
inline double Brightness(const engine::Bitmap& picture, const Rect& place) {
  const auto from = [](float edge, int size) {
    return std::clamp(static_cast<int>(edge), 0, size);
  };
  double sum = 0;
  for (int y = from(place.y, picture.height); y < from(place.max().y, picture.height); ++y) {
    for (int x = from(place.x, picture.width); x < from(place.max().x, picture.width); ++x) {
      const engine::Pixel pixel = picture.At(x, picture.height - 1 - y);
      sum += pixel.r + pixel.g + pixel.b;
    }
  }
  return sum;
}

}  // namespace thornvale
