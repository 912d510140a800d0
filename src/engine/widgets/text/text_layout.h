#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/widgets/text/font.h"
#include "engine/widgets/text/rich_text.h"

namespace engine {

struct TextSettings {
  Vec2 box{0, 0};
  Vec2 align{0, 1};  // 0 is left or bottom, 1 is right or top
  float fontSize = 32;
  float minFontSize = 32;  // below `fontSize`, the text shrinks down to this to fit the box
  float lineSpacing = 1;
  bool wrap = true;
  bool truncate = false;  // drop the lines below the box
  FontStyle fontStyle = FontStyle::Bold;

  bool operator==(const TextSettings&) const = default;
};

struct PlacedChar {
  StyledChar style;
  Vec2 pen{0, 0};  // on the baseline, from the bottom-left corner of the box
  float size = 0;
  float advance = 0;
};

struct TextLayout {
  std::vector<PlacedChar> chars;  // those that are shown, line feeds included
  Vec2 size{0, 0};
  float fontSize = 0;
  int lineCount = 0;
  bool fits = true;
  FontStyle fontStyle = FontStyle::Bold;
};

// Lines break at spaces, after hyphens and between CJK characters. A word is cut only when
// shrinking cannot save it.
TextLayout LayOutText(const std::vector<StyledChar>& chars, const TextSettings& settings);

}  // namespace engine
