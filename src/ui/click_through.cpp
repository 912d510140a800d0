/*
 * Closes a view and passes the tap that closed it on to what lay beneath. The target is looked up
 * first, then the view is closed, and the click is sent last.
 */
#include "ui/click_through.h"

#include "engine/input/pointer_dispatcher.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "ui/base_ui_view.h"

namespace thornvale {
namespace {

bool CoversTheScreen(Handle<Node> node) {
  // A node without a rect has no area to measure and counts as not covering.
  if (!node->HasRect()) return false;
  const Rect rect = ScreenRect(node);
  // Tests two opposite corners. On a 1920 by 1080 screen the far one is (1919, 1079), the last
  // pixel inside.
  return rect.Contains({0, 0}) && rect.Contains(Screen::Size() - Vec2(1, 1));
}

Handle<Node> ClickableUnder(const BaseUIView& view, Vec2 point) {
  for (const Hit& hit : PointerDispatcher::Current().HitTest(point)) {
    if (!hit.object || hit.object->IsWithin(view.gameobject)) continue;
    const Handle<Node> clickable = PointerDispatcher::FindHandler<PointerClickHandler>(hit.object);
    // The first hit outside the view decides: if it has no click handler, or a full-screen one,
    // the search ends with nothing, so no click reaches something hidden deeper.
    return clickable && !CoversTheScreen(clickable) ? clickable : Handle<Node>();
  }
  return {};
}

}  // namespace

void CloseAndClickThrough(BaseUIView& view, Vec2 screenPoint) {
  CloseAndClickThrough(view, screenPoint, [&view] { view.CloseView(); });
}

void CloseAndClickThrough(const BaseUIView& view, Vec2 screenPoint,
                          const std::function<void()>& close) {
  // Has to come before close(), while the view is still there to be told apart from what is under
  // it.
  const Handle<Node> under = ClickableUnder(view, screenPoint);
  close();
  if (!under) return;
  PointerEvent click;
  click.position = click.pressPosition = screenPoint;
  PointerDispatcher::Send(under, &PointerClickHandler::OnPointerClick, click);
}

}  // namespace thornvale
