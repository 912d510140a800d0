// The island hears once that the camera stands still after each move: a drag, once its glide
// has died away, and a glide to a place.
#include "core/event_system.h"
#include "tests/support/journey.h"
#include "world/camera_controller.h"

namespace thornvale {
namespace {

// Counts Camera_Move_End events from a settled island on, through a drag, a swipe, a scripted
// glide, a tap and a long idle. The count is never reset, so each expected total includes the
// moves before it.
struct RestCount : RefCounted {
  int heard = 0;
  void Note(const EventObject&) { ++heard; }
};

class CameraRestJourney : public Journey {
 protected:
  void SetUp() override {
    Journey::SetUp();
    player.EnterIsland();
    player.WaitUntilQuiet();
    // Listens only once the island is quiet, so any rest announced while entering stays out of the
    // count.
    EventSystem::Instance().Listen(LocalMessageType::Camera_Move_End,
                                   {rests.get(), &RestCount::Note});
  }

  Ref<RestCount> rests = MakeRef<RestCount>();
};

TEST_F(CameraRestJourney, EachMoveEndsInOneRestAndAHeldFingerInNone) {
  player.Press(ScreenPoint{700, 540});
  player.MoveTo(ScreenPoint{1100, 540});
  player.Wait(1);
  EXPECT_EQ(rests->heard, 0) << "a finger still holds the camera";
  player.Lift();
  player.Wait(3);
  EXPECT_EQ(rests->heard, 1);

  player.Drag(ScreenPoint{1300, 540}, {ScreenPoint{800, 600}});
  player.Wait(3);
  EXPECT_EQ(rests->heard, 2) << "a swipe rests once its glide is over";

  const Vec3 at = CameraController::Instance()->GetNode()->Position();
  // The glide takes half a second, so the check at 0.2 seconds falls inside it and the next one
  // well after.
  CameraController::Instance()->SmoothMove(at + Vec3(2, 1, 0), 0.5f);
  player.Wait(0.2);
  EXPECT_EQ(rests->heard, 2) << "still on its way";
  player.Wait(2);
  EXPECT_EQ(rests->heard, 3);

  player.Tap(ScreenPoint{960, 540});
  player.Wait(2);
  EXPECT_EQ(rests->heard, 3) << "a tap does not move the camera";
  // A minute without input would expose an event that repeats while the camera stands still.
  player.Wait(60);
  EXPECT_EQ(rests->heard, 3) << "a camera at rest is not announced again";
}

}  // namespace
}  // namespace thornvale
