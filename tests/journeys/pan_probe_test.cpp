/*
 * Swipes the camera to a corner of its range, then checks that one swipe back still moves it by
 * more than one unit.
 */
#include "engine/render/camera.h"
#include "tests/support/journey.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

using ProbeJourney = Journey;

Vec3 CameraAt() { return CameraController::Instance()->GetNode()->Position(); }

TEST_F(ProbeJourney, PanBackFromTheCorner) {
  player.EnterIsland();
  const auto swipe = [&](ScreenPoint from, ScreenPoint to) {
    player.Press(from);
    player.MoveTo(ScreenPoint{(from.x + to.x) / 2, (from.y + to.y) / 2}, 0.05);
    player.MoveTo(to, 0.05);
    player.Wait(0.3);
    player.Lift();
    player.Wait(0.1);
  };
  for (int i = 0; i < 3; ++i) swipe({960, 200}, {960, 900});
  player.Wait(2);
  for (int i = 0; i < 6; ++i) swipe({1700, 540}, {300, 540});
  player.Wait(2);
  // Read only after the wait, so that movement left over from the swipes does not count towards
  // the distance.
  const Vec3 corner = CameraAt();
  swipe({960, 800}, {960, 300});
  player.Wait(2);
  EXPECT_GT(glm::distance(CameraAt(), corner), 1) << corner.x << "," << corner.y;
}

}  // namespace
}  // namespace thornvale
