#pragma once

#include "engine/render/camera.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "tests/support/journey_player.h"
#include "world/camera_controller.h"

namespace thornvale {

// The window of the first task, which the login pops beside the strip and which stands over the
// island for a while; the back key puts it away, and put away first, it stays away.
inline void PutTheTaskWindowAway(JourneyPlayer& player) {
  player.WaitFor("MainTaskWindowView");
  player.Back();
  player.WaitUntilGone("MainTaskWindowView");
}

// The same window, if it stands there now.
inline void PutAnOpenTaskWindowAway(JourneyPlayer& player) {
  if (player.Sees("MainTaskWindowView")) PutTheTaskWindowAway(player);
}

// A point on the window's round magnifier at the corner, on its half that stands out of the card.
inline Vec2 OuterHalfOfTheMagnifier(JourneyPlayer& player) {
  const Rect button = ScreenRect(player.Find("MainTaskWindowView/Find"));
  const Rect card = ScreenRect(player.Find("MainTaskWindowView/TipCommon_1"));
  const Vec2 away = glm::sign(button.center() - card.center());
  return button.center() + away * button.size() / 4.f;
}

// The camera slides so that what stands at `world` lies under the screen's `point`.
inline void BringUnder(JourneyPlayer& player, Vec3 world, Vec2 point) {
  const Camera& camera = *Camera::Main();
  const Vec3 under = camera.ScreenToWorld({point.x, point.y, 0});
  const Vec2 middle = Vec2(Screen::Size()) / 2.f;
  CameraController::Instance()->SmoothMove(
      camera.ScreenToWorld({middle.x, middle.y, 0}) + world - under, 0.2f);
  player.Wait(0.5);
}

}  // namespace thornvale
