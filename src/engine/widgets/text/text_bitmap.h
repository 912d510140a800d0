#pragma once

#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/widgets/text/text_layout.h"

namespace engine {

struct TextInk {
  Color color;
  Color outlineColor;
  float outlineWidth = 0;
  float shadow = 0;
  std::vector<Color> gradient;
  bool gradientOverText = false;

  bool operator==(const TextInk&) const = default;
};

// The box, in the layout's units, around all that is drawn; its sides are whole pixels at `scale`.
Rect InkBounds(const TextLayout& layout, const TextInk& ink, float scale);
// The glyphs within those bounds, without emoji and sprites.
Bitmap RasterizeText(const TextLayout& layout, const TextInk& ink, float scale);

}  // namespace engine
