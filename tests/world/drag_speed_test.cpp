#include "world/camera/drag_speed.h"

#include <gtest/gtest.h>

#include <vector>

namespace thornvale {
namespace {

using engine::Vec3;

constexpr float kFrame = 1.0f / 60;

struct Frame {
  float way;  // Along x, in world units.
  float seconds;
};

// The frames as a window hands over a mouse that drags and lets go, and the speed left to glide on.
TEST(DragSpeed, IsTheFingersOverItsLastMomentsNotOneFramesAlone) {
  struct Case {
    const char* drag;
    std::vector<Frame> frames;
    float speed;
  };
  const std::vector<Frame> swipe(10, {0.5f, kFrame});
  std::vector<Frame> swipeThenRest = swipe;
  swipeThenRest.insert(swipeThenRest.end(), 7, {0, kFrame});
  const Case cases[] = {
      {"a steady swipe", swipe, 30},
      {"a swipe and a rest of a tenth of a second before the lift", swipeThenRest, 0},
      {"a rest before a flick", {{0, 0.5f}, {0, kFrame}, {0.5f, kFrame}, {0.5f, kFrame}}, 30},
      // Three moves came late, all in the frame after two without any.
      {"moves handed over bunched",
       {{0.5f, kFrame},
        {0.5f, kFrame},
        {0.5f, kFrame},
        {0, kFrame},
        {0, kFrame},
        {1.5f, kFrame},
        {0.5f, kFrame}},
       30},
      {"one move a second after the press", {{0, 0.5f}, {0, 0.5f}, {0.3f, kFrame}}, 18},
      {"one slow frame", {{3, 0.3f}}, 10},
      {"a frame in which no time passed", {{0.5f, kFrame}, {1, 0}}, 30},
      {"a press and a lift", {}, 0},
  };
  for (const Case& test : cases) {
    DragSpeed speed;
    for (const Frame& frame : test.frames) speed.Add(Vec3(frame.way, 0, 0), frame.seconds);
    EXPECT_NEAR(speed.Speed().x, test.speed, 0.01f) << test.drag;
    EXPECT_EQ(speed.Speed().y, 0) << test.drag;
  }
}

TEST(DragSpeed, ForgetsTheDragBefore) {
  DragSpeed speed;
  speed.Add(Vec3(1, 1, 0), kFrame);
  speed.Clear();
  EXPECT_EQ(speed.Speed(), Vec3(0));
  speed.Add(Vec3(0, 0.5f, 0), kFrame);
  EXPECT_NEAR(speed.Speed().y, 30, 0.01f);
  EXPECT_EQ(speed.Speed().x, 0);
}

}  // namespace
}  // namespace thornvale
