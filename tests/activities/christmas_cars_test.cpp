#include "activities/festival/christmas/views/christmas_cars.h"

#include <cmath>

#include "core/game.h"
#include "tests/support/ui_test.h"
#include "ui/ui_service.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

// How far an angle lies from 0, either way round.
float OffNorth(float angle) {
  const float wrapped = std::fmod(std::fmod(angle, 360.f) + 360.f, 360.f);
  return std::min(wrapped, 360.f - wrapped);
}

// A car tilted just below a full turn, bound for a slot just past it, turns through 0 rather
// than back round the whole circle.
TEST_F(UiTest, AChristmasCarTurnsToItsSlotTheShortWay) {
  const auto track =
      UIUtil::InstantiateByPath("Prefab/UI/Christmasview/ChristmasRewardBg", Game::UI()->Canvas());
  ASSERT_TRUE(track);
  const auto cars = track->FindDeep("Cars")->Get<ChristmasCars>();
  const auto car = track->FindDeep("Car0");
  car->SetLocalAngles({0, 0, 350});
  track->FindDeep("Slot0")->SetLocalAngles({0, 0, 10});
  cars->MoveToIndex(1, true, 1, {});
  for (int step = 0; step < 10; ++step) {
    Wait(0.1f);
    EXPECT_LE(OffNorth(car->LocalAngles().z), 10.5f) << "tenth " << step + 1;
  }
  EXPECT_NEAR(car->LocalAngles().z, 10, 0.01);
}

}  // namespace
}  // namespace thornvale
