/*
 * Converts points between world space, screen pixels and canvas space, and holds nodes within a
 * canvas or the screen. A world point goes through a camera to the screen, then through the
 * canvas's own camera back into the world, and last into the local space of the canvas's node. The
 * interface's canvas and camera are fetched from UIManager on each call, so its canvas must exist
 * before the functions that fall back on them run. Both SetEdge overloads share one clamp.
 */
#include "util/ui_coordinates.h"

#include "core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "ui/ui_service.h"
#include "ui/view_tools.h"
#include "util/world_util.h"

namespace thornvale {
namespace {

Handle<Canvas> UICanvas() { return UIManager::Instance()->GetCanvas(); }

Handle<Camera> OrUICamera(Handle<Camera> camera) {
  return camera ? camera : UICanvas()->WorldCamera();
}

// Goes on from the nearest canvas to its root, so that a nested canvas does not narrow the area.
Handle<Canvas> RootCanvasOf(Handle<Node> node) {
  return node->GetInParents<Canvas>()->RootCanvas();
}

// Positions count from the centre of the area, so the limit on each side is half of what the size
// leaves free. With an area of 1000 and a size of 200 the reach is 400, and x = 450 becomes 400.
Vec2 KeepInside(Vec2 position, Vec2 size, Vec2 area) {
  const Vec2 reach = (area - size) / 2.0f;
  return {Clamp(position.x, -reach.x, reach.x), Clamp(position.y, -reach.y, reach.y)};
}

}  // namespace

Vec2 PositionToCanvasPosition(Handle<Node> node) {
  return Vec2(node->Position()) / Vec2(UIManager::Instance()->Canvas()->LocalScale());
}

Vec3 turnWorldPoint2dTo3d(Vec3 worldPoint, Handle<Camera> c2d, Handle<Camera> c3d, float dictance) {
  const auto [origin, way] = c3d->ScreenPointToRay(Vec2(c2d->WorldToScreen(worldPoint)));
  return origin + way * dictance;
}

void CalibrationScreen(Handle<Node> node, int widthOffset) {
  UIManager::Instance()->CalibrationTransform(node, widthOffset);
}

namespace UIUtil {

Vec3 ScreenPos2WorldPos(Vec2 screenPos, Handle<Canvas> canvas) {
  return {Vec2(canvas->WorldCamera()->ScreenToGround(screenPos)), canvas->GetNode()->Position().z};
}

Vec3 ScreenPos2WorldPos(Vec2 screenPos, Handle<Camera> camera) {
  return camera->ScreenToGround(screenPos);
}

Vec2 ScreenPos2CanvasPos(Vec2 screenPos, Handle<Canvas> canvas) {
  return ScreenPos2CanvasPos(screenPos, canvas->GetNode(), canvas);
}

Vec2 ScreenPos2CanvasPos(Vec2 screenPos, Handle<Node> node, Handle<Canvas> canvas) {
  return node->WorldToLocal(ScreenPos2WorldPos(screenPos, canvas));
}

// Half the screen in canvas units is the shift from centre to corner. At 1920x1080 and a scale
// factor of 1.5 that is (640, 360), which is what (0, 0) turns into.
Vec2 CanvasPos2ScreenPos(Vec2 canvasPos, Handle<Canvas> canvas) {
  return canvasPos + Screen::Size() / canvas->ScaleFactor() / 2.0f;
}

// A missing main camera gives zero quietly here, whereas the overload below logs an error for a
// null camera.
Vec3 WorldPos2CanvasPos(Vec3 worldPos, Handle<Canvas> canvas) {
  const Handle<Camera> camera = Camera::Main();
  return camera ? WorldPos2CanvasPos(camera, worldPos, canvas) : Vec3(0);
}

Vec3 WorldPos2CanvasPos(Handle<Camera> camera, Vec3 worldPos, Handle<Canvas> canvas) {
  if (camera) return {ScreenPos2CanvasPos(camera->WorldToScreen(worldPos), canvas), 0};
  Log::Error("camera is null");
  return Vec3(0);
}

Vec3 CellPos2CanvasPos(Vec3i cell, Handle<Canvas> canvas) {
  return WorldPos2CanvasPos(WorldUtil::CellPos2WorldPos(cell), canvas);
}

Vec2 WorldPos2CanvasPosWithCamera(Vec3 worldPos, Handle<Camera>) {
  // There and back through one upright camera leaves the point where it was.
  return UICanvas()->GetNode()->WorldToLocal(worldPos);
}

Vec2 WorldPos2ScreenPosWithCamera(Vec3 worldPos, Handle<Camera> camera) {
  return OrUICamera(camera)->WorldToScreen(worldPos);
}

Vec3 localUITransformToUI(Handle<Node> node, Vec3 position) { return node->WorldToLocal(position); }

Vec3 WorldToUI(Vec3 worldPos) { return ViewTools::WorldToUI(worldPos); }

Vec2 GetCanvasSize() { return UICanvas()->GetNode()->Size(); }

// Y grows upwards, so the top left corner carries the larger y and the smaller x.
bool PosIsInArea(Vec2 leftopPos, Vec2 rightbottomPos, Vec2 movePos) {
  return movePos.x >= leftopPos.x && movePos.x <= rightbottomPos.x &&
         movePos.y >= rightbottomPos.y && movePos.y <= leftopPos.y;
}

Vec3 CheckPos(Vec3 worldPos, Vec2 frameSize) {
  // The frame is given in canvas units and the clamp works in pixels. A frame 200 wide on a canvas
  // of 1280 and a screen of 1920 has a half width of 150 pixels.
  const Vec2 half = frameSize / 2.0f * Screen::Size() / GetCanvasSize();
  const Vec2 point = WorldPos2ScreenPosWithCamera(worldPos);
  // The lower bound is applied last, so a frame larger than the screen is held by its left and
  // bottom edges. The way back uses the same interface camera as the way there.
  return ScreenPos2WorldPos(glm::max(half, glm::min(point, Screen::Size() - half)), OrUICamera({}));
}

}  // namespace UIUtil

namespace ScreenUtility {

void SetEdge(Handle<Node> node, Vec2 position, Handle<Node> sizeOf) {
  const Vec2 area = RootCanvasOf(node)->GetNode()->Size();
  node->SetAnchoredPosition(KeepInside(position, (sizeOf ? sizeOf : node)->Size(), area));
}

// The position is read back after the clamp, so `offset` is the request minus the result: 50 when
// 450 was asked for and 400 granted, and zero when nothing was cut.
void SetEdge(Handle<Node> node, Vec2 position, Vec2& offset, Handle<Node> sizeOf) {
  node->SetAnchoredPosition(KeepInside(position, (sizeOf ? sizeOf : node)->Size(), Screen::Size()));
  offset = position - node->AnchoredPosition();
}

void SetLeft(Handle<Node> node, float xOffset) {
  Log::Guard([&] {
    // Measured in the canvas's units, so that it holds at every resolution.
    const Handle<Node> canvas = RootCanvasOf(node)->GetNode();
    float fromLeft = canvas->WorldToLocal(node->Position()).x - canvas->LocalRect().x;
    // While the HUD stands at its hide position, the measured distance includes that shift. Taking
    // it off gives the distance for a HUD back at x = 0.
    if (Approximately(UIManager::Instance()->HudNode()->LocalPosition().x, UiHidePosition.x)) {
      fromLeft -= UiHidePosition.x;
    }
    node->SetAnchoredPosition(
        {node->Size().x / 2 + xOffset - fromLeft, node->AnchoredPosition().y});
  });
}

Vec3 GetLocalCorner(Handle<Node> node, NinePoint point) {
  const int index = static_cast<int>(point);
  // Relies on NinePoint running row by row from the upper left. The column comes from the
  // remainder and the row, counted from the bottom, from the quotient: UpperRight is 2 and gives
  // (1, 1), LowerCenter is 7 and gives (0.5, 0).
  const Vec2 share = Vec2(index % 3, 2 - index / 3) / 2.0f;
  return {node->LocalRect().min() + node->Size() * share, 0};
}

Vec3 GetWorldCorner(Handle<Node> node, NinePoint point) {
  return node->LocalToWorld(GetLocalCorner(node, point));
}

}  // namespace ScreenUtility
}  // namespace thornvale
