#pragma once

#include "engine/widgets/graphic.h"

namespace engine {

// A plain colour over its rectangle but for a hole, the rectangle of another node (or the ellipse
// inside it when `round`). Taps inside the hole pass through to what lies beneath; the rest of the
// rectangle stops them. Without a hole it covers all. When the taps that pass must keep to another
// place than the hole that shows, `tapHole` names it: a hole still closing in, a circle around a
// button.
//
//   <HoleVeil anchor="stretch" color="#000000b0" hole="Spot"/>
class HoleVeil : public Graphic {
 public:
  Handle<Node> hole;
  Handle<Node> tapHole;
  bool round = false;
  // Of a hole that is not round, in this node's units, so that a hole over a rounded control
  // leaves no lit corners around it.
  float cornerRadius = 0;

  void Fields(auto& visit) {
    Graphic::Fields(visit);
    visit("hole", hole);
    visit("tapHole", tapHole);
    visit("round", round);
    visit("cornerRadius", cornerRadius);
  }

  // The hole in this node's space; none without a live hole.
  std::optional<Rect> HoleRect() const { return RectOf(hole); }
  // Whether taps at a point of this node's space pass.
  bool InHole(Vec2 local) const;

  void Paint(Painter& painter) override;
  bool Covers(Vec2 local) const override;
  bool Shows(Vec2 local) override { return Graphic::Shows(local) && !InHole(local); }

 private:
  std::optional<Rect> RectOf(Handle<Node> node) const;
  void PaintAroundEllipse(Painter& painter, const Rect& box) const;
  void PaintRoundedCorners(Painter& painter, const Rect& box) const;
};

}  // namespace engine
