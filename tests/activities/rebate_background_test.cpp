/*
 * Checks how clip events switch the noise that moves the two background pictures, and how far that
 * noise carries them. The fixture builds the node tree by hand, and Event passes a ViEvent
 * argument straight to the component.
 */
#include "activities/battle_pass/views/rebate_view_vi_bg.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/node.h"
#include "engine/widgets/image.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

class RebateBackgroundTest : public UiTest {
 protected:
  RebateBackgroundTest() {
    const Handle<Node> root = Node::CreateRect("RebateView_ViBg");
    front = Node::CreateRect("front", root)->Add<Image>();
    front->GetNode()->SetSize({400, 200});
    back = Node::CreateRect("back", root)->Add<Image>();
    back->GetNode()->SetSize({400, 200});
    background = root->Add<RebateView_ViBg>();
    background->_front = front;
    background->_back = back;
    // Runs frames once both pictures are attached, before a test sends its first event.
    Frames();
  }

  void Event(const std::string& argument) {
    background->OnClipEvent({.name = "ViEvent", .argument = argument});
  }

  Handle<Image> front;
  Handle<Image> back;
  Handle<RebateView_ViBg> background;
};

TEST_F(RebateBackgroundTest, StandsStillUntilTheGentleRippleAndStrongOnlyWhilePlaying) {
  Frames();
  EXPECT_EQ(front->GetNode()->AnchoredPosition().x, 0);

  // Outside play a 0 changes nothing, neither at rest here nor after the gentle ripple below.
  Event("0");
  EXPECT_EQ(background->FrontNoise().intensity, 0);
  Event("8");
  EXPECT_FLOAT_EQ(background->FrontNoise().intensity, 0.035f);
  EXPECT_FLOAT_EQ(background->BackNoise().speed, 0.1f);
  Event("0");
  EXPECT_FLOAT_EQ(background->FrontNoise().intensity, 0.035f);

  // While playing, the same 0 starts the strong noise and clears the flag, so it works once per
  // play.
  background->_isPlay = true;
  Event("0");
  EXPECT_FALSE(background->_isPlay);
  EXPECT_FLOAT_EQ(background->FrontNoise().intensity, 0.08f);
  EXPECT_FLOAT_EQ(background->FrontNoise().speed, 0.5f);
  EXPECT_FLOAT_EQ(background->BackNoise().intensity, 0.05f);
  EXPECT_FLOAT_EQ(background->BackNoise().speed, 0.3f);
  Event("3");
  EXPECT_FLOAT_EQ(background->FrontNoise().intensity, 0.08f);
}

TEST_F(RebateBackgroundTest, EachPictureDriftsNoFartherThanItsNoiseReaches) {
  Event("8");
  float farthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    Frames(1);
    const Vec2 at = front->GetNode()->AnchoredPosition();
    farthest = std::max(farthest, std::hypot(at.x, at.y));
  }
  // The reach is the intensity times the picture's height, 200 * 0.035 = 7 units; its width of 400
  // would give 14.
  EXPECT_NEAR(farthest, 200 * 0.035f, 0.01f);
}

}  // namespace
}  // namespace thornvale
