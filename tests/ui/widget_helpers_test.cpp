/*
 * Checks the interface helpers on nodes spawned from markup into the popup node: labels and
 * timers, sprites and models, coordinates and cameras, rewards, and kept input. Most tests call a
 * helper, let frames or seconds pass where its work takes time, and then read the nodes or the
 * drawn picture. Expected places are in canvas units, while picture samples are in pixels of a
 * 1280 by 720 screen.
 */
#include "buildings/building_picture.h"
#include "core/timer.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/particles.h"
#include "engine/render/sprite_renderer.h"
#include "launch/video_helper.h"
#include "tests/support/ui_test.h"
#include "ui/common/asset_icons.h"
#include "ui/common/reward_animation.h"
#include "ui/input/input_temp_data.h"
#include "util/object_utils.h"
#include "util/ui_coordinates.h"
#include "util/ui_util.h"

namespace thornvale {
namespace {

class WidgetHelpersTest : public UiTest {
 protected:
  // Not the reference size, so that pixels and units differ.
  WidgetHelpersTest() : UiTest(1280, 720) {}

  static Handle<Node> Make(std::string_view xml) { return SpawnXml(xml, Game::UI()->PopupNode()); }
  // One distance covers both axes, so a single tolerance is enough for a point.
  static float Apart(Vec2 a, Vec2 b) { return glm::distance(a, b); }
};

TEST_F(WidgetHelpersTest, ACountdownLabelFollowsItsTimerAndOnlySetClosesTheLastOne) {
  const Handle<Node> node = Make("<Label/>");
  const auto shown = [&] { return node->Get<Text>()->GetText(); };
  // Both timers start with 75.9 s. The fraction shows that seconds are cut, not rounded, and
  // leaves room for a few extra frames before the shown second changes.
  const int first = Timer::OpenOneTimerWithSecond(75.9f, {});
  const int second = Timer::OpenOneTimerWithSecond(75.9f, {});
  TimerComponent::Spawn(node)->SetTimerOnlySecond(first);
  EXPECT_EQ(shown(), "75");

  // The label now follows the second timer, and {0} is where the time goes: 75 s becomes 01M15S.
  // The first timer stays open, though nothing shows it here any more.
  AddTimerComponent(node, second, false, "<b>{0}</b>");
  EXPECT_EQ(shown(), "<b>01M15S</b>");
  EXPECT_TRUE(Timer::IsTimerOpen(first));
  Wait(2);
  EXPECT_EQ(shown(), "<b>01M13S</b>");

  // Zero stands for no timer: the one followed until now is closed and the node is hidden.
  TimerComponent::Spawn(node)->SetTimer(0);
  EXPECT_FALSE(Timer::IsTimerOpen(second) || node->ActiveSelf());
}

TEST_F(WidgetHelpersTest, LabelsColourCountsAndCutLongTexts) {
  // With shrinking off and a fixed width, a long text has to be cut in order to fit.
  const Handle<Text> label = Make(R"(<Text size="200 44" shrink="false"/>)")->Get<Text>();
  // The count held is capped at the count needed, so 12 of 10 reads 10/10.
  SetColorText(label, 12, 10);
  EXPECT_EQ(label->GetText(), "<color=#FFFFFF>10</color>/10");
  EXPECT_EQ(UIUtil::GetColorStr(3, 5), "<color=#FF7866>3</color> /5");

  SetTextWithEllipsis(label, "Wheat");
  EXPECT_EQ(label->GetText(), "Wheat");
  // Several letters take more than one byte, so the cut has to fall between whole characters.
  SetTextWithEllipsis(label, "Große Äpfel über Äpfel und Birnen");
  EXPECT_TRUE(label->GetText().starts_with("Große") && label->GetText().ends_with("…"));
  EXPECT_TRUE(label->Layout().fits);
  // Given a width, the helper ends the text with three dots instead of the single sign. The limit
  // is the measured width of five letters, and at least three of the eight must remain.
  SetTextWithEllipsis(label, "aaaaaaaa", RoundToInt(CalculateLengthOfText(label, "aaaaa")));
  EXPECT_TRUE(label->GetText().ends_with("aaa...")) << label->GetText();
}

TEST(RewardTexts, ABuffRaisesOnlyVigorAndDiamonds) {
  // Entries end in their amount: 10 * 1.5 gives 15, and 5 * 1.5 = 7.5 is cut to 7. An entry of
  // another kind or with an amount that is no number passes unchanged, and both separators are
  // kept.
  const auto raised = UIUtil::ChangeRewardStrByBuffDiscounNum("0_8_10||1_100_3|0_2_5|0_2_x", 1.5f);
  EXPECT_EQ(raised.text, "0_8_15||1_100_3|0_2_7|0_2_x");
  EXPECT_TRUE(raised.holdsBuffed);
  // The flag tells whether an entry was raised, not whether a factor was given; this one is left
  // as it is.
  EXPECT_FALSE(UIUtil::ChangeRewardStrByBuffDiscounNum("0_1_10", 1.5f).holdsBuffed);
}

TEST_F(WidgetHelpersTest, AnUnknownSpriteShowsTheStandInAndADestroyedImageIsLeftAlone) {
  const Handle<Image> image = Make("<Icon/>")->Get<Image>();
  LoadSprite(image, "no_such_sprite");
  const Handle<Node> doomed = Make("<Icon/>");
  LoadSprite(doomed->Get<Image>(), "996001");
  // The image goes in the same step that asked for its sprite, so whatever the load does in later
  // frames meets a destroyed target.
  doomed->DestroyNow();
  Frames(5);
  EXPECT_TRUE(image->Enabled() && image->sprite);
  // Counts the errors and empties the list in one step. The single error belongs to the unknown
  // name; the destroyed image adds none.
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);

  LoadSpriteChangedRect(image, "996001", false, 10, 20);
  EXPECT_EQ(image->GetNode()->Size(), Vec2(20, 20));
}

TEST_F(WidgetHelpersTest, AModelFillsItsRectangleEvenWhileTheViewGrowsIn) {
  // The sprite lies off the model's origin, so the model must be centred by what it draws and not
  // by its root. It is twice as wide as high, which makes the width the side that fills the
  // square.
  Content::AddFile("Prefab/Building/77.xml", R"(
      <Node><SpriteRenderer pos="3 1" sprite="Kit/Art/panel" drawSize="4 2"/></Node>)");
  // A scale of 0 is that of a view just starting to grow; a fit worked out from the size in the
  // world would have nothing to divide by.
  const Handle<Node> rect = Make(R"(<Image size="300 300" pos="200 50" scale="0"/>)");
  LoadBuildingInRectTran(rect, 77, 1, -1, true);
  // Loading again replaces the model, as the count of one child shows.
  LoadBuildingInRectTran(rect, 77, 1, -1, true);
  rect->SetLocalScale(1);

  ASSERT_EQ(rect->ChildCount(), 1);
  const Rect drawn = GetAllRectByRectTran(rect->Child(0));
  EXPECT_NEAR(drawn.width, rect->WorldRect().width, 0.001);
  EXPECT_LT(Apart(drawn.center(), rect->WorldRect().center()), 0.001);
  // The image's own picture is made transparent while the model stands in for it, and releasing
  // the model brings it back.
  EXPECT_EQ(rect->Get<Image>()->color.a, 0);

  ReleaseBuildingInRectTran(rect);
  EXPECT_EQ(rect->ChildCount(), 0);
  EXPECT_EQ(rect->Get<Image>()->color.a, 1);
}

// An effect whose particles start off is switched on; a "Role" without an avatar to draw it is no
// character, and stays in its rectangle.
TEST_F(WidgetHelpersTest, AnEffectIsSwitchedOnAndOnlyAnAvatarMakesACharacter) {
  Content::AddFile("Prefab/Building/78.xml", R"(
      <Node><Particles name="Fx" active="false" loop="true" rate="20"/></Node>)");
  Content::AddFile("Prefab/Building/79.xml", R"(
      <Node><Node name="Role"/><SpriteRenderer sprite="Kit/Art/panel" drawSize="4 2"/></Node>)");
  Content::AddFile("Prefab/Building/80.xml", R"(
      <Node><Node name="Role"><McAvatar facingSprites="Atlas/Role/dog"/></Node></Node>)");
  const Handle<Node> rect = Make(R"(<Image size="300 300"/>)");
  const Handle<Node> container = Make("<Node/>");

  LoadBuildingInRectTran(rect, 78, 1, -1, true, SkinUseType::Building, container);
  Frames(5);
  const Handle<Particles> effect = rect->GetInChildren<Particles>();
  ASSERT_TRUE(effect);
  EXPECT_GT(effect->ParticleCount(), 0);

  // The name alone does not decide: without an McAvatar below it, the model stays in the
  // rectangle, where it takes the place of the effect.
  LoadBuildingInRectTran(rect, 79, 1, -1, true, SkinUseType::Building, container);
  EXPECT_EQ(rect->ChildCount(), 1);
  EXPECT_EQ(container->ChildCount(), 0);

  // A character goes to the container instead, and the rectangle is left empty.
  LoadBuildingInRectTran(rect, 80, 1, -1, true, SkinUseType::Building, container);
  EXPECT_EQ(rect->ChildCount(), 0);
  ASSERT_EQ(container->ChildCount(), 1);
  EXPECT_EQ(container->Child(0)->LocalScale().x, 50);
}

TEST_F(WidgetHelpersTest, APointOfTheWorldLandsOnTheSamePlaceOfTheCanvas) {
  // The camera sees 18 units of height, which fill 1080 canvas units, or 60 for each. The point
  // lies 8 right and 9 up of it, hence 480 and 540.
  SpawnXml(R"(<Camera main="true" pos="40 7 -10" orthographicSize="9"/>)");
  const Handle<Canvas> canvas = Game::UI()->GetCanvas();
  EXPECT_LT(Apart(UIUtil::WorldPos2CanvasPos({48, 16, 0}, canvas), {480, 540}), 0.1);
  EXPECT_LT(Apart(UIUtil::WorldToUI({48, 16, 0}), {480, 540}), 0.1);

  // A box 200 wide needs 100 on each side of its middle, so 950 is pulled back to 960 - 100 = 860.
  const Vec3 kept = UIUtil::CheckPos(canvas->GetNode()->LocalToWorld({950, 0, 0}), {200, 100});
  EXPECT_LT(Apart(UIUtil::WorldPos2CanvasPosWithCamera(kept), {860, 0}), 0.1);

  const Handle<Node> tip = Make(R"(<Image size="200 100"/>)");
  // Both axes are held in: the left stops at -960 + 100 and the top at 540 - 50.
  ScreenUtility::SetEdge(tip, {-5000, 5000});
  EXPECT_LT(Apart(tip->AnchoredPosition(), {-860, 490}), 0.1);
}

TEST_F(WidgetHelpersTest, TheOpeningVideoCoversItsCameraAndCallsBackOnce) {
  Content::AddFile("Video/Red.xml", R"(
      <Timeline><Set.clips><Clip name="film" length="1"/></Set.clips>
        <Camera background="#ff0000" pos="0 0 -10"/></Timeline>)");
  const Handle<Camera> camera = SpawnXml(R"(<Camera main="true" pos="0 0 -10"/>)")->Get<Camera>();
  // A count and not a flag, so that a second call would show.
  int ends = 0;
  EXPECT_THROW(VideoHelper::PlayByCamera(camera, "", {}), std::invalid_argument);
  VideoHelper::PlayByCamera(camera, "Video/Red", {kNoOwner, [&ends] { ++ends; }});
  Frames(2);
  // A pixel near the corner, since the red must reach the edge and not just fill the middle.
  EXPECT_EQ(runtime.Picture().At(5, 5).r, 255);
  // Well past the one-second clip, so the callback has run and the red picture must be gone.
  Wait(2);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(runtime.Picture().At(5, 5).r, 0);
}

TEST_F(WidgetHelpersTest, TheWorldsCameraDoesNotAlsoDrawTheInterface) {
  // The camera stands 4 units off the middle, so an interface drawn by it as well would appear a
  // second time, shifted to the left.
  SpawnXml(R"(<Camera main="true" pos="4 0 -10"/>)");
  Make(R"(<Image size="100 100" color="#ff0000"/>)");
  Frames();
  const Bitmap picture = runtime.Picture();
  EXPECT_EQ(picture.At(640, 360).r, 255);
  // One unit is 72 pixels here, so the second picture would lie 288 pixels left of the middle.
  EXPECT_EQ(picture.At(640 - 4 * 72, 360).r, 0);
}

TEST_F(WidgetHelpersTest, ActiveChildrenFanOutOnAnArc) {
  const Handle<Node> fan = Make(R"(<Box><Box/><Box active="false"/><Box/><Box/></Box>)");
  // The inactive child takes no place on the arc. Child 2 is therefore the middle one of three,
  // straight below at radius 100, and child 0 lies 45 degrees to its left, at 100 * 0.7071 on both
  // axes.
  ArcArrangeChild(fan, 0, 10, 100);
  EXPECT_LT(Apart(fan->Child(0)->AnchoredPosition(), {-70.71, -70.71}), 0.1);
  EXPECT_LT(Apart(fan->Child(2)->AnchoredPosition(), {0, -100}), 0.1);
}

TEST_F(WidgetHelpersTest, AViewHiddenDownToItsRewardsComesBackAsItWas) {
  const Handle<Node> view = Make(R"(
      <Box><Image name="Cell"><Box name="Icon"/></Image><Box name="Title"/>
           <Box name="Off" active="false"/></Box>)");
  const Handle<Node> icon = view->Find("Cell/Icon");
  const Handle<Graphic> slot = view->Find("Cell")->Get<Graphic>();
  // The cell cannot be switched off as a node, because the icon below it would vanish too; its
  // graphic is disabled instead. Title has no target below it and is switched off whole.
  UIUtil::HideAllExceptTargets(view, {icon});
  EXPECT_TRUE(icon->ActiveInTree() && !view->Find("Title")->ActiveSelf());
  EXPECT_FALSE(slot->Enabled()) << "the cell that holds the icon up draws nothing of its own";
  // The icon stays for a short pop and is then hidden as well.
  Wait(0.4f);
  EXPECT_FALSE(icon->ActiveSelf());
  UIUtil::RestoreAllExceptTargets();
  EXPECT_TRUE(slot->Enabled());

  UIUtil::HideAllExceptTargets(view, {});
  UIUtil::RestoreAllExceptTargets();
  view->Find("Title")->SetActive(true);
  // Restored while the icon still pops.
  UIUtil::HideAllExceptTargets(view, {icon});
  UIUtil::RestoreAllExceptTargets();
  // As long as the pop would have taken, so that a leftover end of it would have hidden the icon
  // again by now.
  Wait(0.4f);
  EXPECT_TRUE(icon->ActiveInTree() && view->Find("Title")->ActiveInTree());
  // Was off before the hiding, so restoring must not switch it on.
  EXPECT_FALSE(view->Find("Off")->ActiveSelf());
}

TEST_F(WidgetHelpersTest, RewardsAreRevealedOneByOneUnlessSkipped) {
  RewardAnimationData data{.buttonobj = Make("<Box/>")};
  for (int i = 0; i < 3; ++i) data.viewList.push_back({Make("<Box/>"), Make("<Box/>")});
  UIUtil::PlayRewardAnimation(data);
  // Chosen to fall between two reveals: the second reward has begun, while the third and the
  // button are still at scale 0.
  Wait(0.85f);
  EXPECT_TRUE(data.viewList[1].effectobj->ActiveSelf());
  EXPECT_EQ(data.viewList[2].iconobj->LocalScale().x, 0);
  EXPECT_EQ(data.buttonobj->LocalScale().x, 0);

  // Skipping takes the reveal to its end instead of freezing it, so the icons and the button stand
  // at full size.
  UIUtil::StopAllAnimations(data);
  Frames(2);
  EXPECT_EQ(data.viewList[1].iconobj->LocalScale().x, 1);
  EXPECT_EQ(data.viewList[2].iconobj->LocalScale().x, 1);
  EXPECT_EQ(data.buttonobj->LocalScale().x, 1);
}

TEST_F(WidgetHelpersTest, AFlatCamerasPointIsFoundAlongTheRayOfADeepOne) {
  const auto flat = SpawnXml(R"(<Camera pos="0 0 -10"/>)")->Get<Camera>();
  const auto deep = SpawnXml(R"(<Camera orthographic="false" pos="1 0 -20"/>)")->Get<Camera>();
  // The second point lies off the middle, where a distance along the ray and a depth along the
  // view axis are no longer the same; the helper keeps the first at 6.
  for (const Vec3 world : {Vec3(0, 0, 0), Vec3(2, -1.5f, 0)}) {
    const Vec3 found = turnWorldPoint2dTo3d(world, flat, deep, 6);
    EXPECT_NEAR(glm::distance(found, deep->GetNode()->Position()), 6, 1e-3);
    EXPECT_LT(Apart(Vec2(deep->WorldToScreen(found)), Vec2(flat->WorldToScreen(world))), 0.01);
  }
}

TEST_F(WidgetHelpersTest, ObjectUtilsLayerTheNodeItselfAndMixColoursBeyondTheirEnds) {
  const Handle<Node> box = Make(R"(<Box active="false"><Box name="Lid"/></Box>)");
  // On an inactive node the layer reaches the node itself but not its child. The same call after
  // switching it on reaches both.
  ObjectUtils::SetLayer(box, 7);
  EXPECT_EQ(box->layer, 7);
  EXPECT_NE(box->Child(0)->layer, 7);
  box->SetActive(true);
  ObjectUtils::SetLayer(box, 7);
  EXPECT_EQ(box->Child(0)->layer, 7);
  ObjectUtils::HideChildObject(box, "Lid");
  EXPECT_FALSE(box->Child(0)->ActiveSelf());

  // The fraction is not held between 0 and 1: one and a half times the way from 0 to 10 is 15.
  EXPECT_EQ(ObjectUtils::GetChaZhiFloat(0, 10, 1.5f), 15);
  EXPECT_EQ(ObjectUtils::GetColorByRGB(255, 51, 0), Color(1, 0.2f, 0, 1));
  // At fraction 2 red runs on to 2 and blue to -1. Alpha is not mixed, which would give 0.6, but
  // comes out as 1.
  EXPECT_EQ(ObjectUtils::GetChaZhiColor({0, 0.5f, 1, 0.2f}, {1, 0.5f, 0, 0.4f}, 2),
            Color(2, 0.5f, -1, 1));

  const Handle<Node> sphere = ObjectUtils::CreateTestSphere({1, 2, 3}, {1, 0, 0, 1}, box, 0.5f);
  EXPECT_EQ(sphere->Parent(), box);
  EXPECT_EQ(sphere->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(sphere->LocalScale(), Vec3(0.5f));
  EXPECT_EQ(sphere->Get<SpriteRenderer>()->color, Color(1, 0, 0, 1));
  EXPECT_TRUE(sphere->Get<SpriteRenderer>()->GetSprite());
}

TEST_F(WidgetHelpersTest, AKeptPointerEventReachesItsObjectLaterUnlessItIsGone) {
  const Handle<Node> button = Make("<Button/>");
  int clicks = 0;
  button->Get<Button>()->onClick.Add({kNoOwner, [&clicks] { ++clicks; }});
  // Holds the object, the event's data and the handler's method, so the call can be made later
  // without the event system.
  InputTempData<PointerClickHandler> kept{button, {}, &PointerClickHandler::OnPointerClick};
  EXPECT_TRUE(kept.Execute());
  EXPECT_EQ(clicks, 1);
  button->DestroyNow();
  // The object is looked at again on each call; once it is gone, the result is false and the
  // handler does not run.
  EXPECT_FALSE(kept.Execute());
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace thornvale
