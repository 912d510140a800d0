#include "tests/support/journey.h"
#include "ui/common/tips/time_line_view.h"
#include "ui/ui_service.h"

namespace thornvale {
namespace {

using TimeLineJourney = Journey;

// The story player opens the overlay and gives it the skip; one tap skips once.
TEST_F(TimeLineJourney, TheSkipButtonSkipsTheSceneOnce) {
  player.EnterIsland();
  int skipped = 0;
  OpenView<TimeLineView>()->SetCb({kNoOwner, [&skipped] { ++skipped; }});
  player.Wait(0.5);
  player.Shot("a scene to skip");
  player.Tap("TimeLineView/Text");
  player.Wait(0.5);
  EXPECT_EQ(skipped, 1);
  EXPECT_FALSE(player.Sees("TimeLineView/Text"));
}

}  // namespace
}  // namespace thornvale
