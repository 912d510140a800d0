/*
 * Checks a veil that covers the canvas except for a hole taken from another node's box. Each rule
 * is tested for taps, by the name of the node in front at a point, or for drawing, by the colour
 * of a pixel, since the two can differ. Changes to the veil or its hole are followed by a step of
 * the runtime before they are read.
 */
#include "engine/widgets/hole_veil.h"

#include "engine/render/scene_drawing.h"
#include "engine/scene/screen.h"
#include "engine/widgets/button.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

class HoleVeilTest : public WidgetTest {
 protected:
  // A button under a veil whose hole stands over it. Points are canvas units from the centre.
  void SetUp() override {
    // The veil comes last, so it lies in front of its siblings. Target and Spot share one box, x
    // from 200 to 400 and y from -50 to 50, and the three colours tell which layer a pixel shows.
    root = Show(R"(<Node anchor="stretch">
        <Image name="Back" color="#ffffff" anchor="stretch"/>
        <Image name="Target" color="#00ff00" size="200 100" pos="300 0" with="Button"/>
        <Node name="Spot" size="200 100" pos="300 0"/>
        <HoleVeil name="Veil" anchor="stretch" color="#000000" hole="Spot"/>
      </Node>)");
    veil = root->FindDeep<HoleVeil>("Veil");
    root->Find<Button>("Target")->onClick.Add({kNoOwner, [this] { ++clicks; }});
  }

  Handle<Node> root;
  Handle<HoleVeil> veil;
  int clicks = 0;
};

TEST_F(HoleVeilTest, OnlyTapsInsideTheHoleReachWhatIsBeneath) {
  // The second point lies 10 units inside the hole's left and lower edges; the third is 20 beyond
  // its left edge and the last 10 above its top.
  for (const auto& [point, front] :
       {std::pair(Vec2(300, 0), "Target"), std::pair(Vec2(210, -40), "Target"),
        std::pair(Vec2(180, 0), "Veil"), std::pair(Vec2(0, 0), "Veil"),
        std::pair(Vec2(300, 60), "Veil")}) {
    EXPECT_EQ(FrontAt(point), front) << point.x << ' ' << point.y;
  }
  TapAt(LocalToScreen(canvas, {0, 0}));
  EXPECT_EQ(clicks, 0);
  TapAt(LocalToScreen(canvas, {300, 0}));
  EXPECT_EQ(clicks, 1);
}

TEST_F(HoleVeilTest, DrawsTheVeilAroundTheHoleOnly) {
  EXPECT_EQ(PixelAt({300, 0}), (Pixel{0, 255, 0, 255}));
  EXPECT_EQ(PixelAt({0, 0}), (Pixel{0, 0, 0, 255}));
  EXPECT_EQ(PixelAt({300, 80}), (Pixel{0, 0, 0, 255}));
}

TEST_F(HoleVeilTest, FollowsItsHoleAndCoversAllWithout) {
  root->Find("Spot")->SetLocalPosition({-300, 0, 0});
  runtime.Step();
  EXPECT_EQ(FrontAt({300, 0}), "Veil");
  // The hole has left Target behind, so the plain background is what it opens on here.
  EXPECT_EQ(FrontAt({-300, 0}), "Back");
  // A hole that is switched off counts as no hole, for taps and for drawing alike.
  root->Find("Spot")->SetActive(false);
  runtime.Step();
  EXPECT_EQ(FrontAt({-300, 0}), "Veil");
  EXPECT_EQ(PixelAt({-300, 0}), (Pixel{0, 0, 0, 255}));
}

TEST_F(HoleVeilTest, ARoundHoleIsTheEllipseInItsBox) {
  veil->round = true;
  runtime.Step();
  EXPECT_EQ(FrontAt({300, 0}), "Target");
  EXPECT_EQ(FrontAt({395, 45}), "Veil");  // A corner of the box, outside the ellipse.
  EXPECT_EQ(PixelAt({300, 0}), (Pixel{0, 255, 0, 255}));
  // The half axes are 100 and 50, so this point gives 0.9² + 0.84² = 1.52, which is over 1 and so
  // outside.
  EXPECT_EQ(PixelAt({390, 42}), (Pixel{0, 0, 0, 255}));
}

TEST_F(HoleVeilTest, ARoundedHoleDarkensItsCornersOnly) {
  veil->cornerRadius = 30;
  runtime.Step();
  // The arc at a corner is centred 30 units in from both sides, at (203, -47) on (230, -20). The
  // point is 27 away on each axis, about 38 in all, and so beyond the radius.
  for (const Vec2 corner : {Vec2(203, -47), Vec2(397, -47), Vec2(397, 47), Vec2(203, 47)}) {
    EXPECT_EQ(PixelAt(corner), (Pixel{0, 0, 0, 255})) << corner.x << ' ' << corner.y;
  }
  // The last point is 15 from the arc's centre on each axis, about 21 in all, and so still inside;
  // the second and third lie 3 units within the straight edges.
  for (const Vec2 lit : {Vec2(300, 0), Vec2(300, 47), Vec2(203, 0), Vec2(215, -35)}) {
    EXPECT_EQ(PixelAt(lit), (Pixel{0, 255, 0, 255})) << lit.x << ' ' << lit.y;
  }
}

TEST_F(HoleVeilTest, TapsKeepToTheirOwnHoleWhenOneIsNamed) {
  Handle<Node> button = SpawnXml(R"(<Node name="Button" size="40 40" pos="300 0"/>)", root);
  veil->tapHole = button;
  runtime.Step();
  EXPECT_EQ(FrontAt({300, 0}), "Target");
  // Taps pass only from x 280 to 320 now, though the hole is still drawn from 200 to 400, as the
  // green pixel at this same point shows.
  EXPECT_EQ(FrontAt({380, 0}), "Veil");
  EXPECT_EQ(PixelAt({380, 0}), (Pixel{0, 255, 0, 255}));
}

}  // namespace
}  // namespace engine
