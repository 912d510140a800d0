#include "engine/runtime.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <thread>

#include "engine/scene/screen.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr int kRate = 50;
constexpr double kFrame = 1.0 / kRate;

double WallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

class FramePacing : public testing::Test {
 protected:
  FramePacing() {
    Application::SetTargetFrameRate(kRate);
    runtime.WaitForFrame();
  }

  Runtime runtime;
};

// A frame that has nothing to do waits for its turn asleep, so the run never draws faster than
// its rate and a still screen costs the processor next to nothing.
TEST_F(FramePacing, AFrameAheadOfItsTimeSleepsUntilItIsDue) {
  constexpr int kFrames = 10;
  const double wallFrom = WallSeconds();
  const double processorFrom = ProcessorSeconds();
  for (int frame = 0; frame < kFrames; ++frame) runtime.WaitForFrame();
  const double wall = WallSeconds() - wallFrom;

  EXPECT_GE(wall, (kFrames - 0.5) * kFrame);
  EXPECT_LT(ProcessorSeconds() - processorFrom, wall / 4);
}

// A frame that came long after its time is not made up by a burst of quick ones: the frames due
// are counted afresh from it.
TEST_F(FramePacing, ALateFrameIsNotFollowedByAHurry) {
  std::this_thread::sleep_for(std::chrono::duration<double>(5 * kFrame));
  runtime.WaitForFrame();
  const double from = WallSeconds();
  runtime.WaitForFrame();
  runtime.WaitForFrame();

  EXPECT_GE(WallSeconds() - from, 1.5 * kFrame);
}

}  // namespace
}  // namespace engine
