#pragma once

#include <algorithm>

#include "core/prelude.h"
#include "engine/assets/bitmap.h"

namespace thornvale {

// Hands each pixel of the part of `place`, in pixels from the bottom left, that lies on the
// picture to `visit`.
template <class Visit>
void ForEachPixelIn(const engine::Bitmap& picture, const Rect& place, Visit visit) {
  const auto from = [](float edge, int size) {
    return std::clamp(static_cast<int>(edge), 0, size);
  };
  for (int y = from(place.y, picture.height); y < from(place.max().y, picture.height); ++y) {
    for (int x = from(place.x, picture.width); x < from(place.max().x, picture.width); ++x) {
      visit(picture.At(x, picture.height - 1 - y));
    }
  }
}

// The sum of the colours of that part of the picture: how light it shows.
inline double Brightness(const engine::Bitmap& picture, const Rect& place) {
  double sum = 0;
  ForEachPixelIn(picture, place,
                 [&](const engine::Pixel& pixel) { sum += pixel.r + pixel.g + pixel.b; });
  return sum;
}

// How far from grey that part of the picture shows, from 0 for greys alone to 1 for pure colours.
// A shade of black over it takes light away but leaves this as it was.
inline double Colourfulness(const engine::Bitmap& picture, const Rect& place) {
  double spread = 0;
  double light = 0;
  ForEachPixelIn(picture, place, [&](const engine::Pixel& pixel) {
    const int most = std::max({pixel.r, pixel.g, pixel.b});
    spread += most - std::min({pixel.r, pixel.g, pixel.b});
    light += most;
  });
  return light > 0 ? spread / light : 0;
}

}  // namespace thornvale
