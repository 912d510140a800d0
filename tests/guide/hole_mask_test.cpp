/*
 * Drives the mask that darkens the screen around one control and lets taps through a hole over it.
 * Simulated taps, waits and rendered pictures check the hole's size, its timing, its edges and its
 * light, and which taps reach the button beneath. Two smaller parts are tested without that mask:
 * a circle that shrinks onto a list of targets, and a beginner's overlay that is remembered once
 * its button is tapped. Frames or waits stand between an action and its check, because input and
 * animation move on with the frames.
 */
#include "guide/pointers/hole_mask.h"

#include "engine/assets/template.h"
#include "engine/device/preferences.h"
#include "engine/input/input.h"
#include "engine/render/scene_drawing.h"
#include "engine/scene/screen.h"
#include "engine/widgets/canvas.h"
#include "guide/views/work_node_view_hole_mask2.h"
#include "tests/support/fake_guide.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

// Opens the mask over a button whose clicks are counted; a test then cuts its own hole. The count
// tells a tap that got through from one that the mask took.
class HoleMaskTest : public UiTest {
 protected:
  HoleMaskTest() {
    target = SpawnXml(R"(<Image name="Target" size="100 40" pos="300 -200" with="Button"/>)",
                      Game::UI()->DialogNode());
    target->Get<Button>()->onClick.Add({kNoOwner, [this] { ++clicks; }});
    mask = OpenView<WorkNodeView_HoleMask2>();
    Frames();
  }
  Vec2 HoleSize() const { return mask->Find("MaskAniHole")->Size(); }
  // A point 200 above the target's centre, which the tests use as a place outside the hole.
  Vec2 Beside() const { return ScreenRect(target).center() + Vec2(0, 200); }

  Ref<FakeGuide> guide = FakeGuide::Install();
  Handle<Node> target;
  Ref<WorkNodeView_HoleMask2> mask;
  int clicks = 0;
};

TEST_F(HoleMaskTest, OnlyATapInsideTheHoleReachesTheControlBeneath) {
  mask->CutMaskHole(true, target, 100, 40, 0);
  Frames();
  Tap(target);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(mask->IsOpen());
  // The stray tap leaves the count at 1, yet the mask must have asked the guide whether it may
  // finish.
  Tap(Beside());
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(guide->canFinishAsked);
}

// The square's side is the largest of width, height and 150: 100 by 40 gives 150, and 300 by 120
// gives 300. The rectangle takes its size as passed, and "Farm" is active for the square alone.
TEST_F(HoleMaskTest, ASquareHoleIsAtLeastItsSmallestSideAndARectangleKeepsItsShape) {
  for (const auto& [isHole, size, hole] : {std::tuple(true, Vec2(100, 40), Vec2(150, 150)),
                                           std::tuple(true, Vec2(300, 120), Vec2(300, 300)),
                                           std::tuple(false, Vec2(300, 120), Vec2(300, 120))}) {
    mask->CutMaskHole(isHole, target, size.x, size.y, 0);
    EXPECT_EQ(HoleSize(), hole);
    EXPECT_EQ(mask->Find("Farm")->ActiveSelf(), isHole);
  }
}

TEST_F(HoleMaskTest, AHoleWithADelayLeavesTheScreenLitAndThenClosesIn) {
  // With a delay of 2 seconds the hole stays 10000 wide, beyond the screen. The checks fall at 1.9
  // seconds (still open), 2.4 (part way) and 2.9 (closed to 150).
  mask->CutMaskHole(true, target, 100, 40, 2);
  Wait(1.9f);
  EXPECT_EQ(HoleSize(), Vec2(10000));
  Wait(0.5f);
  EXPECT_GT(HoleSize().x, 150);
  EXPECT_LT(HoleSize().x, 10000);
  Wait(0.5f);
  EXPECT_EQ(HoleSize(), Vec2(150));
}

TEST_F(HoleMaskTest, ATapBesideStartsTheClosingInAndThenClosesTheMask) {
  // The delay of 5 seconds is longer than the whole test waits, so the hole at 150 after one
  // second must come from the first tap. That tap uses up the delay; only the second closes the
  // mask.
  mask->CutMaskHole(true, target, 100, 40, 5);
  Tap(Beside());
  EXPECT_TRUE(mask->IsOpen());
  Wait(1);
  EXPECT_EQ(HoleSize(), Vec2(150));
  Tap(Beside());
  Frames(2);
  EXPECT_FALSE(mask->IsOpen());
  EXPECT_EQ(clicks, 0);
}

TEST_F(HoleMaskTest, TheEdgesOfTheHole) {
  mask->CutMaskHole(false, target, 100, 40, 0);
  Frames();
  const Rect hole = ScreenRect(mask->Find("MaskAniHole"));
  // The minimum corner belongs to the hole and the maximum corner does not. On the left edge a
  // point counts as inside, and 0.01 past the right edge it is outside.
  EXPECT_TRUE(mask->IncludeRect(hole.min()));
  EXPECT_FALSE(mask->IncludeRect(hole.max()));
  EXPECT_TRUE(mask->IncludeRect({hole.x, hole.center().y}));
  EXPECT_FALSE(mask->IncludeRect({hole.max().x + 0.01f, hole.center().y}));
}

TEST_F(HoleMaskTest, APressBesideReleasedInTheHoleIsHandedOnWhenAsked) {
  mask->CutMaskHole(true, target, 100, 40, 0);
  Frames();
  const Vec2 inside = ScreenRect(target).center();
  // Press, move and release go in separate frames, so that the mask sees the press outside the
  // hole before the pointer enters it.
  Input::InjectDown(Beside());
  Frames();
  Input::InjectMove(inside);
  Frames();
  Input::InjectUp(inside);
  Frames(2);
  EXPECT_EQ(clicks, 0);
  // The release was queued and not delivered. Executing the queue clicks the button once and
  // empties it, and executing an empty queue still returns true.
  EXPECT_FALSE(HoleMask::mInputs().empty());
  HoleMask::ExecuteEventFunctions();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(HoleMask::mInputs().empty());
  EXPECT_TRUE(HoleMask::ExecuteEventFunctions());
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

class HolePartsTest : public UiTest {};

TEST_F(HolePartsTest, TheCircleShrinksOntoEachTargetInTurnAndPassesTapsOnIt) {
  const Handle<Node> veil = SpawnXml(R"(<Node name="Veil" anchor="stretch">
                                          <Image name="One" size="100 100" pos="-300 0"/>
                                          <Image name="Two" size="60 60" pos="300 0"/>
                                        </Node>)",
                                     Game::UI()->ToastNode());
  const auto circle = veil->Add<CircleShaderController>();
  circle->Targets = {veil->Find<Image>("One"), veil->Find<Image>("Two")};
  // The first call selects target 0; a later call moves on by one and wraps after the last.
  circle->ChangeTarget();
  EXPECT_EQ(circle->Target, circle->Targets[0]);
  EXPECT_GT(circle->CurrentRadius(), 900) << "a fresh hole starts as large as the screen";
  Wait(3);
  EXPECT_NEAR(circle->CurrentRadius(), circle->Radius(), 1);
  // The radius is half the diagonal of the 100 by 100 image, about 70.7, so the circle encloses
  // the corners.
  EXPECT_NEAR(circle->Radius(), std::sqrt(2.f) * 50, 1);
  const auto pass = veil->Get<EventPenetrate>();
  // Not valid means that the veil lets the tap fall through. That holds for the current target
  // only: over "Two" the veil still takes the tap.
  EXPECT_FALSE(pass->IsRaycastLocationValid(ScreenRect(veil->Find("One")).center()));
  EXPECT_TRUE(pass->IsRaycastLocationValid(ScreenRect(veil->Find("Two")).center()));
  circle->ChangeTarget();
  circle->ChangeTarget();
  EXPECT_EQ(circle->Target, circle->Targets[0]) << "one more than there are wraps to the first";
}

TEST_F(HolePartsTest, TheBeginnersOverlayShowsAtEachStartAndIsRememberedOnlyOnItsButton) {
  const Handle<Node> root = SpawnXml(R"(<Node name="Screen" anchor="stretch">
                                          <Image name="Back" anchor="stretch"/>
                                          <Node name="Overlay" active="false">
                                            <Button name="Got" text="0"/>
                                          </Node>
                                        </Node>)",
                                     Game::UI()->ToastNode());
  const auto guide = root->Add<NewGuide>();
  // Both nodes are assigned before the first frames run, so the component has them when it starts.
  guide->bgObject = root->Find("Back");
  guide->guideTemplate = root->Find("Overlay");
  Frames(2);
  // Showing the overlay must leave the preference at 0; the tap on "Got" below sets it to 1.
  EXPECT_EQ(Preferences::GetInt(NewGuide::kPreference, 0), 0);
  // The overlay on show is the last child, a node apart from the inactive template.
  const Handle<Node> shown = root->Child(root->ChildCount() - 1);
  ASSERT_NE(shown, root->Find("Overlay"));
  Tap(shown->FindDeep("Got"));
  Frames(2);
  EXPECT_EQ(guide->isFirstTime, 1);
  EXPECT_EQ(Preferences::GetInt(NewGuide::kPreference, 0), 1);
  EXPECT_FLOAT_EQ(root->Find("Back")->Get<engine::CanvasGroup>()->alpha, 1);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

TEST_F(HoleMaskTest, AMaskClosedAndOpenedAgainAtOnceKeepsItsNewHole) {
  mask->CutMaskHole(true, target, 100, 40, 0);
  Frames();
  // No frame runs between this close and the next open, so the old mask's closing overlaps the new
  // one. It must neither close the new mask nor fade it out nor undo its hole.
  mask->CloseView();
  const auto again = OpenView<WorkNodeView_HoleMask2>();
  again->CutMaskHole(true, target, 100, 40, 0);
  Frames(30);
  EXPECT_TRUE(again->IsOpen());
  EXPECT_EQ(again->Find("MaskAniHole")->Size(), Vec2(150));
  EXPECT_GT(again->Alpha(), 0.3f);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

TEST_F(HoleMaskTest, TheVeilDarkensAllButTheHole) {
  // White behind the other dialog nodes gives the veil something bright to darken. As first
  // sibling it is drawn beneath the target.
  SpawnXml(R"(<Image name="White" anchor="stretch" color="#ffffff"/>)", Game::UI()->DialogNode())
      ->SetAsFirstSibling();
  mask->CutMaskHole(true, target, 100, 40, 0);
  // Black at 180/255 over white leaves about 255 - 180 = 75, under the limit of 100 below.
  mask->SetAlpha(180 / 255.f);
  Wait(1);
  const auto picture = runtime.Picture();
  const Vec2 beside = Beside();
  // Screen points count up from the bottom and picture rows down from the top, so y is turned
  // over.
  const auto pixel = picture.At(RoundToInt(beside.x), Screen::Height() - RoundToInt(beside.y));
  EXPECT_LT(pixel.r, 100);
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// The red of the screen at a point, pixels from the bottom left.
int RedAt(Runtime& runtime, Vec2 point) {
  return runtime.Picture().At(RoundToInt(point.x), Screen::Height() - RoundToInt(point.y)).r;
}

// A square hole is a spotlight, the circle in its square, with the square's corners shaded; a hole
// that keeps its control's rectangle lights that rectangle to its rounded corners.
TEST_F(HoleMaskTest, ASquareHoleLightsTheCircleInItAndARectangleItsRoundedRectangle) {
  SpawnXml(R"(<Image name="White" anchor="stretch" color="#ffffff"/>)", Game::UI()->DialogNode())
      ->SetAsFirstSibling();
  for (const auto& [isHole, size, cornerLit] :
       {std::tuple(true, Vec2(100, 40), false), std::tuple(false, Vec2(300, 120), true)}) {
    SCOPED_TRACE(isHole ? "square" : "rectangle");
    mask->CutMaskHole(isHole, target, size.x, size.y, 0);
    Wait(1);
    const Rect hole = ScreenRect(mask->Find("MaskAniHole"));
    // A tenth in from each side, a square's corner point lies 0.4 * 1.414 = 0.57 of the side from
    // the centre, outside the circle's 0.5. The points by the middle of the edges lie at 0.4,
    // inside it.
    const Vec2 inset = hole.size() * 0.1f;
    EXPECT_GT(RedAt(runtime, hole.center()), 200);
    EXPECT_GT(RedAt(runtime, {hole.center().x, hole.max().y - inset.y}), 200);
    EXPECT_GT(RedAt(runtime, {hole.min().x + inset.x, hole.center().y}), 200);
    for (const Vec2 corner : {hole.min() + inset, hole.max() - inset}) {
      EXPECT_EQ(RedAt(runtime, corner) > 200, cornerLit) << corner.x << ' ' << corner.y;
    }
  }
}

}  // namespace
}  // namespace thornvale
