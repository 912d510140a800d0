/*
 * Decides whether a point of a node takes a tap or shows colour, and tells the canvas above when
 * something changes.
 */
#include "engine/widgets/graphic.h"

#include "engine/widgets/canvas.h"

namespace engine {

Handle<Canvas> Graphic::GetCanvas() const { return GetNode()->GetInParents<Canvas>(); }

bool Graphic::Covers(Vec2 local) const {
  return GetNode()->LocalRect().Contains(local) && TakesTaps();
}

bool Graphic::Shows(Vec2 local) { return color.a > 0 && GetNode()->LocalRect().Contains(local); }

bool Graphic::TakesTaps() const {
  if (!raycastTarget) return false;
  if (partOfParent) {
    // The nearest graphic above answers, and may pass the question further up in turn; with none
    // above, no tap is taken.
    for (Handle<Node> above = GetNode()->Parent(); above; above = above->Parent()) {
      if (const Handle<Graphic> whole = above->Get<Graphic>()) return whole->TakesTaps();
    }
    return false;
  }
  return !passive || Get<PointerDownHandler>() || Get<PointerClickHandler>() || Get<DragHandler>();
}

void Graphic::OnAttach() { GetNode()->MakeRect(); }

void Graphic::TellCanvas() const {
  if (const Handle<Canvas> canvas = GetCanvas()) canvas->ContentChanged();
}

}  // namespace engine
