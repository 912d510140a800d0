#pragma once

#include <string>
#include <vector>

#include "engine/base/format.h"
#include "engine/scene/node.h"
#include "engine/widgets/canvas.h"

namespace thornvale {

// The steps along a reward bar whose mark does not stand at the end of the step's share of the
// bar, where the fill stands once the step is reached: a line each, with where the mark stands
// and where it belongs. The steps are given in their order along the bar; each owns an equal share.
inline std::vector<std::string> StepsOffTheirShares(const Handle<Node>& bar,
                                                    const std::vector<Handle<Node>>& steps,
                                                    const std::string& mark = "icon") {
  std::vector<std::string> off;
  const Rect track = engine::ScreenRect(bar);
  for (size_t i = 0; i < steps.size(); ++i) {
    const float share = static_cast<float>(i + 1) / static_cast<float>(steps.size());
    const float end = track.x + share * track.width;
    const Handle<Node> drawn = steps[i]->FindDeep(mark);
    const float at = engine::ScreenRect(drawn ? drawn : steps[i]).center().x;
    if (std::abs(at - end) > 1)
      off.push_back(Format("{0} {1}: at {2}, its share ends at {3}", steps[i]->name, i, at, end));
  }
  return off;
}

}  // namespace thornvale
