#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

// A plain colour over its rectangle but for a hole, the rectangle of another node (or the ellipse
// inside it when `round`). Taps inside the hole pass through to what lies beneath; the rest of the
// rectangle stops them. Without a hole it covers all.
//
//   <HoleVeil anchor="stretch" color="#000000b0" hole="Spot"/>
class HoleVeil : public Graphic {
 public:
  Handle<Node> hole;
  bool round = false;

  void Fields(auto& visit) {
    Graphic::Fields(visit);
    visit("hole", hole);
    visit("round", round);
  }

  // The hole in this node's space, cut to its rectangle; none without a live hole.
  std::optional<Rect> HoleRect() const;
  // Whether a point of this node's space lies in the hole.
  bool InHole(Vec2 local) const;

  void Paint(Painter& painter) override;
  bool Covers(Vec2 local) const override;

 private:
  void PaintAroundEllipse(Painter& painter, const Rect& box) const;
};

}  // namespace engine
