/*
 * Drives a gesture service through locks and releases and compares two views of it: IsLockScreen,
 * asked per lock type, and the two switches for world and UI. The fixture sets the service up
 * before each test body and shuts it down afterwards. The views are checked apart because they can
 * disagree while locks of several types overlap.
 */
#include <gmock/gmock.h>

#include "tests/support/core_test.h"
#include "world/input/gesture_service_impl.h"

namespace thornvale {
namespace {

class ScreenLocks : public CoreTest {
 protected:
  ScreenLocks() { locks.SetUp(); }
  ~ScreenLocks() override { locks.ShutDown(); }

  bool WorldLocked() const { return locks.IsGLockWorld(); }
  bool UILocked() const { return locks.IsGLockUI(); }

  GestureServiceImpl locks;
};

TEST_F(ScreenLocks, NestAndOpenOnlyWithTheLastRelease) {
  locks.LockScreen(LockType::OnlyWorld, 0);
  locks.LockScreen(LockType::OnlyWorld, 0);
  locks.UnlockScreen(LockType::OnlyWorld);
  EXPECT_TRUE(locks.IsLockScreen(LockType::OnlyWorld));
  EXPECT_TRUE(WorldLocked());
  EXPECT_FALSE(UILocked());

  locks.UnlockScreen(LockType::OnlyWorld);
  // Two locks were taken and this is the third release; a surplus one must leave the type
  // unlocked.
  locks.UnlockScreen(LockType::OnlyWorld);
  EXPECT_FALSE(locks.IsLockScreen(LockType::OnlyWorld));
  EXPECT_FALSE(WorldLocked());
}

// The last release of a lock on everything opens both, though a lock of one kind is still held;
// that lock still keeps the world's gestures back.
TEST_F(ScreenLocks, ALockOnEverythingHasTheLastWordOnBothSwitches) {
  locks.LockScreen(LockType::All, 0);
  locks.LockScreen(LockType::OnlyWorld, 0);
  locks.LockScreen(LockType::OnlyUI, 0);
  EXPECT_TRUE(WorldLocked());
  EXPECT_TRUE(UILocked());

  locks.UnlockScreen(LockType::All);
  EXPECT_FALSE(WorldLocked());
  EXPECT_FALSE(UILocked());
  EXPECT_TRUE(locks.IsLockScreen(LockType::OnlyWorld));
  EXPECT_TRUE(locks.IsLockScreen(LockType::OnlyUI));
}

TEST_F(ScreenLocks, ATimedLockLetsGoByItself) {
  locks.LockScreen(LockType::OnlyUI, 6);
  // 290 steps of 0.02 make 5.8, still short of the 6 given to the lock; 20 more make 6.2. The
  // margin of 0.2 on either side keeps rounding in the summed steps from deciding the result.
  Frames(290, 0.02);
  EXPECT_TRUE(UILocked());
  Frames(20, 0.02);
  EXPECT_FALSE(UILocked());
  EXPECT_FALSE(locks.IsLockScreen(LockType::OnlyUI));
}

TEST_F(ScreenLocks, GiveTheirRecognizersByKind) {
  EXPECT_TRUE(locks.GetGesture<PanRecognizer>());
  EXPECT_TRUE(locks.GetGesture<PinchRecognizer>());
  EXPECT_TRUE(locks.GetGesture<LongPressRecognizer>());
  EXPECT_TRUE(locks.GetGesture<TapRecognizer>());
}

}  // namespace
}  // namespace thornvale
