#pragma once

#include "core/prelude.h"

namespace engine {
class Camera;
class Canvas;
class Node;
}  // namespace engine

// Between the world, the screen (pixels from the bottom left) and a canvas (its node's own space).
namespace thornvale {

// The node's world position in units of the interface's canvas.
Vec2 PositionToCanvasPosition(Handle<Node> node);
// The point `dictance` along the ray of `c3d` through the screen point where `c2d` shows
// `worldPoint`: a place of the flat world seen by a camera of depth.
Vec3 turnWorldPoint2dTo3d(Vec3 worldPoint, Handle<Camera> c2d, Handle<Camera> c3d, float dictance);
// Moves the node's left anchor clear of the display's notch.
void CalibrationScreen(Handle<Node> node, int widthOffset = 0);

namespace UIUtil {

// On the canvas's plane, or on the ground.
Vec3 ScreenPos2WorldPos(Vec2 screenPos, Handle<Canvas> canvas);
Vec3 ScreenPos2WorldPos(Vec2 screenPos, Handle<Camera> camera);
Vec2 ScreenPos2CanvasPos(Vec2 screenPos, Handle<Canvas> canvas);
// In the space of `node`.
Vec2 ScreenPos2CanvasPos(Vec2 screenPos, Handle<Node> node, Handle<Canvas> canvas);
// From the canvas's centre to its corner, still in its units.
Vec2 CanvasPos2ScreenPos(Vec2 canvasPos, Handle<Canvas> canvas);

// Of a point seen by the main camera, or by the given one; zero without a camera.
Vec3 WorldPos2CanvasPos(Vec3 worldPos, Handle<Canvas> canvas);
Vec3 WorldPos2CanvasPos(Handle<Camera> camera, Vec3 worldPos, Handle<Canvas> canvas);
Vec3 CellPos2CanvasPos(Vec3i cell, Handle<Canvas> canvas);
// Without a camera these use the interface's.
Vec2 WorldPos2CanvasPosWithCamera(Vec3 worldPos, Handle<Camera> camera = {});
Vec2 WorldPos2ScreenPosWithCamera(Vec3 worldPos, Handle<Camera> camera = {});
Vec3 localUITransformToUI(Handle<Node> node, Vec3 position);
Vec3 WorldToUI(Vec3 worldPos);

Vec2 GetCanvasSize();
// The edges count as inside.
bool PosIsInArea(Vec2 leftopPos, Vec2 rightbottomPos, Vec2 movePos);
// Moves a point of the interface so that a frame of that size around it stays on the screen.
Vec3 CheckPos(Vec3 worldPos, Vec2 frameSize);

}  // namespace UIUtil

enum class NinePoint {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

namespace ScreenUtility {

// Puts the node at `position`, or as near as keeps it (or a thing of `sizeOf`'s size) on its
// canvas.
void SetEdge(Handle<Node> node, Vec2 position, Handle<Node> sizeOf = {});
// The same within the screen's pixels; `offset` is how far it had to be moved back.
void SetEdge(Handle<Node> node, Vec2 position, Vec2& offset, Handle<Node> sizeOf = {});
// Places the node `xOffset` from the screen's left edge, as it will be when the HUD shows.
void SetLeft(Handle<Node> node, float xOffset);
Vec3 GetLocalCorner(Handle<Node> node, NinePoint point);
Vec3 GetWorldCorner(Handle<Node> node, NinePoint point);

}  // namespace ScreenUtility
}  // namespace thornvale
