#include <gtest/gtest.h>

#include "activities/wheels/wheel_ids.h"
#include "engine/widgets/button.h"
#include "tests/support/bubble_faces.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using TurnTableBubble = UiTest;

// While the wheel is closed its building shows what a free turn would look like, and its bubble
// stays hidden whatever waits.
TEST_F(TurnTableBubble, AClosedWheelShowsItsFreeTurnAndNoBubble) {
  StartDataModules();
  const auto face = BubbleFaceOf(WheelIds::kTurnTableTap);
  ASSERT_TRUE(face);
  const Handle<Node> bubble = Node::Create("bubble");
  Node::Create("clickImage", bubble)->Add<Button>();
  const Handle<Node> building = Node::Create("building");
  const Handle<Node> freeTurn = Node::Create("freeEffNode", Node::Create("EffNode", building));
  freeTurn->SetActive(false);
  face(bubble, building, 3);
  EXPECT_TRUE(freeTurn->ActiveSelf());
  EXPECT_FALSE(bubble->ActiveSelf());
}

}  // namespace
}  // namespace thornvale
