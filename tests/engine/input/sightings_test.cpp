#include "engine/input/sightings.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/pointer_dispatcher.h"
#include "engine/runtime.h"

namespace engine {
namespace {

// A box 100 pixels wide and 40 high, seen frame by frame as it moves on by `pixelsAFrame` from
// the left edge of the screen; where its left edge stands last.
float WatchABoxWalk(Runtime& runtime, Sightings& sightings, int frames, float pixelsAFrame) {
  float left = 0;
  for (int frame = 0; frame < frames; ++frame) {
    runtime.StepFrames(1);
    left += pixelsAFrame;
    sightings.See(Rect{left, 0, 100, 40});
  }
  return left;
}

// A box 100 pixels wide, seen for half a second while it moves on by `pixelsAFrame`, and pressed at
// `pressAt` pixels from its left edge as it stands last. Only a press where it had not yet come a
// moment of aiming before landed on it unmeant.
struct Press {
  const char* name;
  float pixelsAFrame;
  float pressAt;
  bool cameUnder;
};

const Press kPresses[] = {
    {"on_a_box_that_stays", 0, 50, false},
    {"on_the_middle_of_a_box_that_walks_slowly", 1, 50, false},
    {"on_the_leading_edge_of_a_box_that_walks", 2, 95, true},
    {"on_the_trailing_edge_of_a_box_that_walks", 2, 5, false},
    {"on_a_box_that_walks_backwards_at_its_leading_edge", -2, 5, true},
};

class SightingsTest : public testing::TestWithParam<Press> {
 protected:
  Runtime runtime;
};

TEST_P(SightingsTest, TellWhetherAPressCameBeforeTheBoxDid) {
  const Press& press = GetParam();
  Sightings sightings;
  const float left = WatchABoxWalk(runtime, sightings, 30, press.pixelsAFrame);
  EXPECT_EQ(sightings.CameUnder({left + press.pressAt, 20}), press.cameUnder);
}

INSTANTIATE_TEST_SUITE_P(Presses, SightingsTest, testing::ValuesIn(kPresses),
                         [](const auto& info) { return std::string(info.param.name); });

// What is not on the screen, or only just came on it, took no press that was meant for another.
TEST(SightingsOfWhatIsGoneTest, TakeNoPressForUnmeant) {
  Runtime runtime;
  Sightings sightings;
  EXPECT_FALSE(sightings.CameUnder({10, 10}));
  runtime.StepFrames(1);
  sightings.See(Rect{0, 0, 20, 20});
  EXPECT_FALSE(sightings.CameUnder({10, 10}));
  sightings.Forget();
  EXPECT_FALSE(sightings.CameUnder({50, 50}));
}

// A watcher put out of sight with what it watches, as the bubbles are while a full-screen view
// hides the HUD, sees nothing meanwhile and forgets nothing. What it sees once it is back came on
// the screen anew, wherever it stood before: the first press on it is its own.
TEST(SightingsAfterAGapTest, TakeTheFirstPressWhereTheBoxNowStands) {
  Runtime runtime;
  Sightings sightings;
  for (int frame = 0; frame < 30; ++frame) {
    runtime.StepFrames(1);
    sightings.See(Rect{0, 0, 100, 40});
  }
  runtime.StepFrames(60);
  sightings.See(Rect{300, 0, 100, 40});
  EXPECT_FALSE(sightings.CameUnder({350, 20}));
  EXPECT_FALSE(sightings.StoodThroughTheAim()) << "nobody has aimed at it there yet";
  // Walking on from there, its leading edge is new under the pointer again.
  for (int frame = 0; frame < 30; ++frame) {
    runtime.StepFrames(1);
    sightings.See(Rect{300.0f + 2 * (frame + 1), 0, 100, 40});
  }
  EXPECT_TRUE(sightings.CameUnder({455, 20}));
}

// Where a box 100 pixels wide stood through the moment of aiming, after it was seen for so many
// frames moving on by `pixelsAFrame`: a player who saw it there may have aimed at it, and a press
// there as it goes was meant for it. A box that walks has stood only where it still stands and
// also stood a moment before.
struct Stood {
  const char* name;
  int frames;
  float pixelsAFrame;
  std::optional<float> left;  // Of where it stood, if it stood.
  float shortestWidth;
  float longestWidth;
};

const Stood kStoods[] = {
    {"a_box_that_stays", 30, 0, 0, 100, 100},
    {"a_box_that_walks_slowly", 30, 1, 30, 85, 95},
    {"a_box_just_come", 3, 0, std::nullopt, 0, 0},
    {"a_box_that_walks_clear_of_itself", 30, 20, std::nullopt, 0, 0},
};

class StoodThroughTheAimTest : public testing::TestWithParam<Stood> {
 protected:
  Runtime runtime;
};

TEST_P(StoodThroughTheAimTest, IsWhereTheBoxStoodAllTheWhile) {
  const Stood& box = GetParam();
  Sightings sightings;
  WatchABoxWalk(runtime, sightings, box.frames, box.pixelsAFrame);
  runtime.StepFrames(1);
  const std::optional<Rect> stood = sightings.StoodThroughTheAim();
  ASSERT_EQ(stood.has_value(), box.left.has_value());
  if (!stood) return;
  EXPECT_FLOAT_EQ(stood->x, *box.left);
  EXPECT_GE(stood->width, box.shortestWidth);
  EXPECT_LE(stood->width, box.longestWidth);
  EXPECT_FLOAT_EQ(stood->height, 40);
}

INSTANTIATE_TEST_SUITE_P(Boxes, StoodThroughTheAimTest, testing::ValuesIn(kStoods),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
