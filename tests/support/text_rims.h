#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout_check.h"

namespace thornvale {

// The texts under `holder` (the frame itself unless told) whose letters reach into the rim of
// `frame`, the band `rim` canvas units wide along its edges, or out past them: a count that stands
// on its tile's border or spills over it. A path for each.
inline std::vector<std::string> TextsOnTheRim(const Handle<Node>& frame, float rim,
                                              Handle<Node> holder = nullptr) {
  if (!holder) holder = frame;
  const Rect inside = engine::ScreenRect(frame);
  const float band = rim * inside.width / frame->Size().x;
  const Vec2 low = inside.min(), high = inside.max(), far = inside.size();
  const Rect bands[] = {
      Rect::FromMinMax(low - far, {low.x + band, high.y + far.y}),
      Rect::FromMinMax({high.x - band, low.y - far.y}, high + far),
      Rect::FromMinMax(low - far, {high.x + far.x, low.y + band}),
      Rect::FromMinMax({low.x - far.x, high.y - band}, high + far),
  };
  std::vector<std::string> found;
  for (const Rect& area : bands) {
    for (const Handle<Node>& text : engine::FindTextsUnder(area, {holder})) {
      if (std::ranges::find(found, text->Path()) == found.end()) found.push_back(text->Path());
    }
  }
  return found;
}

}  // namespace thornvale
