#include "engine/widgets/graphic.h"

#include "engine/widgets/canvas.h"

namespace engine {

Handle<Canvas> Graphic::GetCanvas() const { return GetNode()->GetInParents<Canvas>(); }

bool Graphic::Covers(Vec2 local) const {
  if (!raycastTarget || !GetNode()->LocalRect().Contains(local)) return false;
  return !passive || Get<PointerDownHandler>() || Get<PointerClickHandler>() || Get<DragHandler>();
}

void Graphic::OnAttach() { GetNode()->MakeRect(); }

void Graphic::TellCanvas() const {
  if (const Handle<Canvas> canvas = GetCanvas()) canvas->ContentChanged();
}

}  // namespace engine
