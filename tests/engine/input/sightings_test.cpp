#include "engine/input/sightings.h"

#include <gtest/gtest.h>

#include "engine/input/pointer_dispatcher.h"
#include "engine/runtime.h"

namespace engine {
namespace {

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
  float left = 0;
  for (int frame = 0; frame < 30; ++frame) {
    runtime.StepFrames(1);
    left += press.pixelsAFrame;
    sightings.See(Rect{left, 0, 100, 40});
  }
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
  // Walking on from there, its leading edge is new under the pointer again.
  for (int frame = 0; frame < 30; ++frame) {
    runtime.StepFrames(1);
    sightings.See(Rect{300.0f + 2 * (frame + 1), 0, 100, 40});
  }
  EXPECT_TRUE(sightings.CameUnder({455, 20}));
}

}  // namespace
}  // namespace engine
