#include "engine/input/input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "engine/runtime.h"

namespace engine {
namespace {

// The first finger's phase in each frame, as a letter: Began, Moved, Stationary, Ended, Canceled;
// a dot for a frame without it.
std::string PhasesOver(Runtime& runtime, int frames) {
  std::string phases;
  for (int frame = 0; frame < frames; ++frame) {
    runtime.Step();
    phases += Input::TouchCount() == 0 ? '.' : "BMSEC"[static_cast<int>(Input::GetTouch(0).phase)];
  }
  return phases;
}

// What the window hands over between two frames shows one change of the finger a frame, so that
// what polls the touches sees each press, move and release.
TEST(InputTest, WhatComesInBetweenTwoFramesIsSpreadOverAsManyAsItNeeds) {
  struct Case {
    const char* name;
    std::function<void()> inject;
    const char* phases;
  };
  const Case cases[] = {
      {"a tap", [] { Input::InjectDown({10, 10}), Input::InjectUp({10, 10}); }, "BE.."},
      {"a flick",
       [] {
         Input::InjectDown({10, 10});
         Input::InjectMove({200, 10});
         Input::InjectUp({200, 10});
       },
       "BME."},
      {"moves that add up",
       [] {
         Input::InjectDown({10, 10});
         Input::InjectMove({100, 10});
         Input::InjectMove({200, 10});
         Input::InjectUp({200, 10});
       },
       "BME."},
      {"a tap after a hover",
       [] { Input::InjectMove({50, 50}), Input::InjectDown({10, 10}), Input::InjectUp({10, 10}); },
       "BE.."},
      {"a cancel", [] { Input::InjectDown({10, 10}), Input::InjectCancel(); }, "BC.."},
      {"a double click",
       [] {
         for (int click = 0; click < 2; ++click)
           Input::InjectDown({10, 10}), Input::InjectUp({10, 10});
       },
       "BEBE"},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    c.inject();
    EXPECT_EQ(PhasesOver(runtime, 4), c.phases) << c.name;
  }
}

// The back key and a click come together from a quick hand: the key is shown first, so that what
// it closes is gone before the click lands.
TEST(InputTest, APressThatCameAfterAKeyIsShownTheFrameAfterIt) {
  Runtime runtime;
  const auto back = [] {
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Escape, false);
  };
  back();
  Input::InjectDown({20, 20});
  Input::InjectUp({20, 20});
  runtime.Step();
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_EQ(PhasesOver(runtime, 3), "BE.");

  // After two presses of the key, the click waits for the frame after the second's.
  back();
  back();
  Input::InjectDown({20, 20});
  Input::InjectUp({20, 20});
  for (int press = 0; press < 2; ++press) {
    runtime.Step();
    EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
    EXPECT_EQ(Input::TouchCount(), 0);
  }
  EXPECT_EQ(PhasesOver(runtime, 3), "BE.");

  // A press before the key is shown with it.
  Input::InjectDown({10, 10});
  back();
  Input::InjectUp({10, 10});
  runtime.Step();
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
  EXPECT_EQ(Input::TouchCount(), 1);
}

// How the back key shows in each frame: Down alone, Up alone, a whole press (P), held (H) or
// nothing.
std::string BackKeyOver(Runtime& runtime, int frames) {
  std::string shown;
  for (int frame = 0; frame < frames; ++frame) {
    runtime.Step();
    const bool down = Input::KeyWentDown(Key::Escape);
    const bool up = Input::KeyWentUp(Key::Escape);
    shown += down && up ? 'P' : down ? 'D' : up ? 'U' : Input::KeyHeld(Key::Escape) ? 'H' : '.';
  }
  return shown;
}

// A key pressed and let go between two frames went down in the next one, and each of two such
// presses is seen, however quickly the window hands them over.
TEST(InputTest, EachPressOfAKeyBetweenTwoFramesGoesDownInAFrame) {
  const auto press = [](bool down) { Input::InjectKey(Key::Escape, down); };
  struct Case {
    const char* name;
    std::function<void()> inject;
    const char* shown;
  };
  const Case cases[] = {
      {"a quick press", [&] { press(true), press(false); }, "P.."},
      {"two quick presses", [&] { press(true), press(false), press(true), press(false); }, "PP."},
      {"three",
       [&] {
         for (int i = 0; i < 3; ++i) press(true), press(false);
       },
       "PPP."},
      {"a press let go later", [&] { press(true); }, "DHH"},
      {"a held key's repeats", [&] { press(true), press(true), press(true); }, "DHH"},
  };
  for (const Case& c : cases) {
    Runtime runtime;
    c.inject();
    EXPECT_EQ(BackKeyOver(runtime, static_cast<int>(std::strlen(c.shown))), c.shown) << c.name;
  }
}

// What a text field reads keeps the order it was typed in when a key waits for the next frame.
TEST(InputTest, TheKeystrokesAfterAPressThatWaitsWaitWithIt) {
  Runtime runtime;
  for (const char* letter : {"a", "b"}) {
    Input::InjectKey(Key::Backspace, true);
    Input::InjectKey(Key::Backspace, false);
    Input::InjectText(letter);
  }
  const auto typed = [] {
    std::string typed;
    for (const Keystroke& stroke : Input::Keystrokes()) {
      typed += stroke.key == Key::Backspace ? "<" : stroke.text;
    }
    return typed;
  };
  runtime.Step();
  EXPECT_EQ(typed(), "<a");
  runtime.Step();
  EXPECT_EQ(typed(), "<b");
}

// A key counts as held from the frame that shows it going down to the one that shows it going up.
TEST(InputTest, AnyKeyIsHeldWhileOneOfThemIsDown) {
  Runtime runtime;
  EXPECT_FALSE(Input::AnyKeyHeld());
  Input::InjectKey(Key::A, true);
  EXPECT_FALSE(Input::AnyKeyHeld());
  runtime.Step();
  EXPECT_TRUE(Input::AnyKeyHeld());
  Input::InjectKey(Key::LeftShift, true);
  Input::InjectKey(Key::A, false);
  runtime.Step();
  EXPECT_TRUE(Input::AnyKeyHeld());
  Input::InjectKey(Key::LeftShift, false);
  runtime.Step();
  EXPECT_FALSE(Input::AnyKeyHeld());
}

TEST(InputTest, AFlickMovesTheWholeWayBeforeItsRelease) {
  Runtime runtime;
  Input::InjectDown({10, 10});
  Input::InjectMove({100, 10});
  Input::InjectMove({200, 10});
  Input::InjectUp({210, 10});
  runtime.StepFrames(2);
  EXPECT_EQ(Input::GetTouch(0).delta, Vec2(190, 0));
  EXPECT_EQ(Input::GetTouch(0).passed, std::vector{Vec2(100, 10)});
  EXPECT_TRUE(Input::PointerHeld());
  runtime.Step();
  EXPECT_TRUE(Input::PointerWentUp());
  EXPECT_EQ(Input::PointerPosition(), Vec2(210, 10));
  EXPECT_EQ(Input::GetTouch(0).delta, Vec2(10, 0));
  EXPECT_TRUE(Input::GetTouch(0).passed.empty());
}

}  // namespace
}  // namespace engine
