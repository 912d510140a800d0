/*
 * Binds text blocks to nodes: a canvas label is laid out in its node's rectangle, a world label in
 * an empty box at the node's origin.
 */
#include "engine/widgets/text.h"

#include "engine/render/painter.h"

namespace engine {

const TextLayout& Text::Layout() { return LayoutIn(GetNode()->Size()); }

float Text::PreferredLength(int axis) {
  return axis == kAxisX ? Measure(GetText()).x : Measure(GetText(), GetNode()->Size().x).y;
}

void Text::Paint(Painter& painter) { PaintIn(painter, GetNode()->LocalRect(), color); }

// One box holds the ink of the whole text, so gaps between letters also count.
bool Text::Shows(Vec2 local) {
  const std::optional<Rect> ink = InkIn(GetNode()->LocalRect(), color);
  return ink && ink->Contains(local);
}

void Text::OnTextChanged() {
  // A label of fixed size, such as a countdown, leaves its layout alone.
  const Handle<LayoutItem> item = Get<LayoutItem>();
  if (item && item->fit != Fit::none) MarkLayoutDirty(GetNode());
}

void WorldText::Paint(Painter& painter) {
  painter.SetTransform(painter.Transform() * Affine::Scaling(Vec2(1 / kPixelsPerUnit)));
  PaintIn(painter, {}, color);
}

std::optional<Rect> WorldText::LocalBounds() const {
  const Vec2 size = Measure(GetText()) / kPixelsPerUnit;
  // A size of 2 by 1 with align 0.5 and 0.5 gives (-1, -0.5) to (1, 0.5).
  const Vec2 low = -size * Vec2(align.x, align.y);
  return Rect::FromMinMax(low, low + size);
}

}  // namespace engine
