#include <gtest/gtest.h>

#include <vector>

#include "modes/fishing/views/fishing_item_slider_view.h"
#include "tables/Champion.h"

namespace thornvale {
namespace {

std::vector<Ref<Champion_TimeLimit>> Steps(const std::vector<int>& needs) {
  std::vector<Ref<Champion_TimeLimit>> steps;
  for (const int need : needs) {
    const auto step = MakeRef<Champion_TimeLimit>();
    step->Experience = need;
    steps.push_back(step);
  }
  return steps;
}

// Each step owns a third of the bar, scaled to the slider's part of the strip; past the last step
// the bar is full whatever the scale.
TEST(FishingItemSlider, TheSliderFollowsTheScoreAlongTheSteps) {
  const auto steps = Steps({100, 300, 600});
  struct Case {
    int score;
    float value;
  };
  for (const auto [score, value] : {Case{0, 0}, Case{50, 0.15f}, Case{100, 0.3f}, Case{200, 0.45f},
                                    Case{600, 0.9f}, Case{700, 1}}) {
    EXPECT_NEAR(FishingItemSliderView::ShowSlider(steps, score, 0.9f), value, 1e-5) << score;
  }
  EXPECT_EQ(FishingItemSliderView::ShowSlider({}, 200, 0.9f), 0);
}

}  // namespace
}  // namespace thornvale
