/*
 * Feeds injected touches to four recognizers that watch the same input and compares the states
 * each reports. Every report adds a letter to that recognizer's string, so one comparison shows
 * both the order of states and how the gestures exclude each other. Injected input takes effect
 * only as frames are stepped, and the strings keep growing throughout a test.
 */
#include "engine/input/gesture.h"

#include <gtest/gtest.h>

#include "engine/runtime.h"

namespace engine {
namespace {

// Notes each report as a letter: Possible, Began, eXecuting, Ended, Failed.
class GestureTest : public testing::Test {
 protected:
  template <class T>
  Ref<T> Watch(std::string& states) {
    const auto recognizer = MakeRef<T>();
    recognizer->stateUpdated.Add({kNoOwner, [&states](GestureRecognizer& gesture) {
                                    // The state's number indexes the letters, so their order must
                                    // match that of the enum.
                                    states += "PBXEF"[static_cast<int>(gesture.State())];
                                  }});
    Gestures::Add(recognizer);
    return recognizer;
  }
  std::string Reports() {
    runtime.StepFrames(4);
    return "pan " + pans + ", tap " + taps + ", pinch " + pinches + ", hold " + holds;
  }

  // Members are built in this order: the strings come first because each Watch call below binds a
  // callback to one of them.
  std::string pans, taps, pinches, holds;
  Runtime runtime;
  Ref<PanRecognizer> pan = Watch<PanRecognizer>(pans);
  Ref<TapRecognizer> tap = Watch<TapRecognizer>(taps);
  Ref<PinchRecognizer> pinch = Watch<PinchRecognizer>(pinches);
  Ref<LongPressRecognizer> hold = Watch<LongPressRecognizer>(holds);
};

TEST_F(GestureTest, ATapWithinOneFrameIsStillATap) {
  Input::InjectDown({100, 100});
  Input::InjectUp({105, 100});
  // The 5 units of movement are too few for a pan, while the 25 in a later test are enough.
  EXPECT_EQ(Reports(), "pan PF, tap PE, pinch , hold PF");
  EXPECT_EQ(tap->StartFocus(), Vec2(100, 100));
}

// A quick click comes whole between two frames and is shown over two: the frame that took the press
// is no time held, however slow it was.
TEST_F(GestureTest, AQuickClickIsATapHoweverSlowTheFrameAfterItsPress) {
  Input::InjectDown({100, 100});
  Input::InjectUp({100, 100});
  runtime.Step();
  runtime.Step(0.9f);
  EXPECT_EQ(Reports(), "pan PF, tap PE, pinch , hold PF");

  // A press that is let go only after that frame was held that long.
  Input::InjectDown({100, 100});
  runtime.Step();
  runtime.Step(0.9f);
  Input::InjectUp({100, 100});
  // The strings still hold the first click's letters, so the second press adds PF to the tap and
  // PBE to the hold.
  EXPECT_EQ(Reports(), "pan PFPF, tap PEPF, pinch , hold PFPBE");
}

TEST_F(GestureTest, APanIsNoTapEvenWhenShort) {
  Input::InjectDown({100, 100});
  Input::InjectUp({125, 100});
  EXPECT_EQ(Reports(), "pan PBXE, tap PF, pinch , hold PF");
}

TEST_F(GestureTest, APanMayFollowALongPress) {
  Input::InjectDown({100, 100});
  runtime.StepFrames(40);
  Input::InjectUp({300, 100});
  EXPECT_EQ(Reports(), "pan PBXE, tap PF, pinch , hold PBE");
}

TEST_F(GestureTest, ASecondFingerTurnsAPanIntoAPinch) {
  float scale = 1;
  pinch->stateUpdated.Add({kNoOwner, [&] { scale *= pinch->ScaleMultiplier(); }});
  Input::InjectDown({50, 100});
  Input::InjectMove({100, 100});
  runtime.StepFrames(2);
  Input::InjectDown({200, 100}, 1);
  Input::InjectUp({400, 100}, 1);
  runtime.StepFrames(3);
  Input::InjectUp({0, 0});
  EXPECT_EQ(Reports(), "pan PBXE, tap PF, pinch PBXE, hold PF");
  // The fingers start 100 apart, at 100 and 200, and end 300 apart when the second reaches 400.
  // The multipliers of all reports therefore multiply to 3.
  EXPECT_FLOAT_EQ(scale, 3);

  Input::InjectWheel(-1);
  runtime.Step();
  // One wheel step adds a complete pinch of its own, without a Possible state first.
  EXPECT_EQ(pinches, "PBXEBXE");
  EXPECT_LT(scale, 3);
}

TEST_F(GestureTest, AResetOrCancelledGestureGoesNoFurther) {
  Input::InjectDown({100, 100});
  runtime.Step();
  pan->Reset();
  Input::InjectCancel();
  Input::InjectUp({100, 100});
  // Reset sends no report, so the pan stays at its first letter; the cancel makes the tap and the
  // hold fail.
  EXPECT_EQ(Reports(), "pan P, tap PF, pinch , hold PF");
}

}  // namespace
}  // namespace engine
