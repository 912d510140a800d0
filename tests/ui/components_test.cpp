/*
 * Drives UI components as a live screen would: a test spawns a small tree from XML, acts on it by
 * injected taps or direct calls, lets frames pass, and then reads the nodes back. Callbacks made
 * by the fixture append words to one list, so a single comparison shows which ran, how often and
 * in what order. Many checks depend on time, and the waits are chosen to fall clearly before or
 * after the moment under test.
 */
#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton.h"
#include "engine/assets/content.h"
#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "engine/widgets/toggle.h"
#include "tables/Ground.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/effects/effect_components.h"
#include "ui/effects/effect_handler.h"
#include "ui/effects/spine_tools.h"
#include "ui/effects/timeline_controller.h"
#include "ui/input/pointer_components.h"
#include "ui/lists/jump_cells.h"
#include "ui/lists/loop_grids.h"
#include "ui/lists/scroll_rect_decorator.h"
#include "ui/text/emoji_text.h"
#include "ui/tween/tween_drivers.h"
#include "ui/tween/value_tweens.h"
#include "ui/ui_service.h"
#include "ui/ui_toggle.h"
#include "util/tools.h"
#include "util/widget_extensions.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Components : public UiTest {
 protected:
  static Handle<Node> Show(std::string_view xml) {
    return SpawnXml(xml, UIManager::Instance()->GetLayerNode(ViewLayer::Popup));
  }

  // The hold lasts between press and release and so decides between a click and a long press. The
  // wait after the release lets the components see it before the test goes on.
  void Click(Vec2 point, float heldSeconds = 0.05f) {
    Input::InjectDown(point);
    Wait(heldSeconds);
    Input::InjectUp(point);
    Wait(0.05f);
  }
  void Click(Handle<Node> node, float heldSeconds = 0.05f) {
    // The centre is read at the moment of the click, so a node that has moved is hit where it now
    // stands.
    Click(ScreenRect(node).center(), heldSeconds);
  }

  // A clockwise wheel of five cells, thirty degrees apart, over an arc from 60 to -60 degrees.
  template <class Wheel>
  static Handle<Wheel> ShowWheel(std::string_view kind) {
    const auto wheel = Show(Format(R"(<{0} Viewport="." CellTemplate="Cell" size="400 400"
        AngleStep="-30" StartAngle="60" EndAngle="-60"><Node name="Cell" active="false"/></{0}>)",
                                   kind))
                           ->template Get<Wheel>();
    for (int i = 0; i < 5; ++i) wheel->AddCell(i);
    return wheel;
  }

  // A list whose decorator has measured the cells that it starts with.
  Handle<ScrollRectDecorator> ShowMeasured(std::string_view scroll, std::string_view cells) {
    const Handle<Node> list =
        Show(Format(R"(<Scroll {0} with="ScrollRectDecorator">{1}</Scroll>)", scroll, cells));
    const auto decorator = list->Get<ScrollRectDecorator>();
    // Frames must pass before the measuring, so that the layout has given the cells their places;
    // the jumps are worked out from what is measured here.
    Wait(0.1f);
    decorator->UpdateItem(list->Get<ScrollView>()->content->Children());
    return decorator;
  }

  Callback<> Note(std::string word) {
    // The word is captured by value and outlives the call, but the fixture is captured by pointer,
    // so the callback must not run after the test ends.
    return {kNoOwner, [this, word] { heard.push_back(word); }};
  }

  std::vector<std::string> heard;
};

// A card of a row that lifts when chosen, its shadow a child named "Shadow".
struct LiftingCard : Component, IJumpCell {
  Handle<Node> GetRoot() override { return GetNode(); }
  Handle<Node> GetShadow() override { return Find("Shadow"); }
  // The card itself does nothing when chosen, so the movement that the tests see comes from the
  // row.
  void SelectHandler(bool) override {}
  bool IsCanSelect() override { return true; }
};

// A toggle's companion shows its node while the toggle is on, listens only while it is shown,
// never twice, and does nothing where the template names no node.
TEST_F(Components, AToggleCompanionShowsItsNodeOnlyWhileItIsShown) {
  const Handle<Node> node = Show(R"(<Node size="100 100" with="Toggle UIToggle" ControlObj="Mark">
    <Node name="Mark" size="10 10" active="false"/></Node>)");
  const auto toggle = node->Get<Toggle>();
  const Handle<Node> mark = node->Find("Mark");
  toggle->SetOn(true);
  EXPECT_TRUE(mark->ActiveSelf());

  // While hidden the companion does not listen, so turning the toggle off leaves the mark as it
  // was.
  node->SetActive(false);
  toggle->SetOn(false);
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_TRUE(toggle->onValueChanged.empty());
  node->SetActive(true);
  // The toggle is already off, so it is turned on first to make the next call a real change.
  toggle->SetOn(true);
  toggle->SetOn(false);
  EXPECT_FALSE(mark->ActiveSelf());

  SetOnValueChange(toggle, {kNoOwner, [this](bool) { heard.push_back("changed"); }});
  node->SetActive(false);
  node->SetActive(true);
  // One listener is the companion's and the other is the test's; hiding and showing the node has
  // doubled neither.
  EXPECT_EQ(toggle->onValueChanged.size(), 2u);
  toggle->SetOn(true);
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_THAT(heard, ElementsAre("changed"));

  // Without a ControlObj the companion must neither log an error nor hinder the toggle.
  const Handle<Node> bare = Show(R"(<Node size="100 100" with="Toggle UIToggle"/>)");
  bare->Get<Toggle>()->SetOn(true);
  EXPECT_TRUE(bare->Get<Toggle>()->IsOn());
  EXPECT_EQ(errors, std::vector<std::string>());
}

TEST_F(Components, AnOpeningTweenReplaysAndAClosingOneWaits) {
  const Handle<Node> node = Show(R"(<Node size="10 10">
    <With.TweenScale trigger="_onOpen" from="0" to="2" delay="0.5"/>
    <With.TweenAlphaAll trigger="_OnClose" to="0"/></Node>)");
  node->Get<tweens::TweenScale>()->SetOnFinished(Note("kept"));
  // The flag makes this callback leave after its first run, so the replay below says only "kept".
  node->Get<tweens::TweenScale>()->onFinished.Add(Note("once"), true);
  Wait(1);
  // After one second the delay of 0.5 s is over and the tween is halfway from 0 to 2.
  EXPECT_NEAR(node->LocalScale().x, 1, 0.1);

  Wait(1);
  node->SetActive(false);
  node->SetActive(true);
  // Opening again puts the scale back to its start at once, before a frame has passed and before
  // the delay runs.
  EXPECT_EQ(node->LocalScale().x, 0);
  Wait(2);
  EXPECT_EQ(node->LocalScale().x, 2);
  // The closing tween would have brought this to 0; opening the node must not start it.
  EXPECT_EQ(node->Get<CanvasGroup>()->alpha, 1);
  EXPECT_THAT(heard, ElementsAre("kept", "once", "kept"));
}

TEST_F(Components, APlayerOfTweensReportsAfterTheLastAndHidesItsTarget) {
  // The third tween swings back and forth without end and belongs to another group. If the player
  // waited for it, "done" would never be heard.
  const Handle<Node> node =
      Show(R"(<UIPlayTween includeChildren="true" disableWhenFinished="DisableAfterForward">
        <TweenScale trigger="_selected" duration="0.2"/>
        <TweenRotation trigger="_selected" duration="1"/>
        <TweenScale playStyle="PingPong" tweenGroup="2"/></UIPlayTween>)");
  node->Get<UIPlayTween>()->onFinished.Add(Note("done"));
  node->Get<UIPlayTween>()->Play(true);
  // By now the scale of 0.2 s has ended but the rotation of 1 s has not, so nothing may be
  // reported yet.
  Wait(0.5f);
  EXPECT_THAT(heard, ElementsAre());
  Wait(0.7f);
  EXPECT_THAT(heard, ElementsAre("done"));
  EXPECT_FALSE(node->ActiveSelf());
}

TEST_F(Components, AnEffectPlayedTwiceStillStopsForGood) {
  Content::AddFile("Effect/Glow.xml", "<Node/>");
  const Handle<Node> root = Node::Create();
  const Ref<EffectHandler> handler = EffectHandler::Get(root);
  // Stopping before anything has played must do no harm.
  handler->StopEffect();
  handler->PlayEffect("Effect/Glow", 1);
  handler->PlayEffect("Effect/Glow", 1);
  handler->StopEffect();
  // Time passes so that anything the second play left pending would have shown the effect again.
  Wait(3);

  // A single child shows that the second play used the first one's node again.
  ASSERT_EQ(root->ChildCount(), 1);
  EXPECT_FALSE(root->Child(0)->ActiveSelf());
}

TEST_F(Components, TextAnimationsPlayInTurnFromTheirIndexAndThenTheirTextGoes) {
  // The index counts from zero, so the list starts at "in" and the leading "out" is passed over.
  const Handle<Node> text = Show(R"(<Label text="Level up!" with="Animator PlayTextAnimations"
      clips="in=pop_in out=pop_out" animationList="out;in;out" index="1"/>)");
  const Handle<ClipPlayer> player = text->Get<ClipPlayer>();
  // This short lead carries through the waits below, so that each check falls just after a change
  // of clip.
  Wait(0.05f);
  EXPECT_EQ(player->Current()->clip->name, "in");
  Wait(player->ClipLength("in"));
  EXPECT_EQ(player->Current()->clip->name, "out");
  Wait(player->ClipLength("out"));
  // The handle turns false once its node is destroyed.
  EXPECT_FALSE(text);
}

TEST_F(Components, AnEffectScalesItsWholeActiveTreeAlongEachAxis) {
  const Handle<Node> effect = Show(R"(<Node with="ParticleEditorPrefab" Scale_x="3" Scale_z="0.5">
      <Node name="Spark"/><Node name="Idle" active="false"/></Node>)");
  Wait(0.05f);
  // No y scale is given in the template, so the 2 is the component's default.
  EXPECT_EQ(effect->LocalScale(), Vec3(3, 2, 0.5f));
  // The same scale is written to the child as its own local scale, on top of what it inherits. The
  // inactive child keeps 1.
  EXPECT_EQ(effect->Find("Spark")->LocalScale(), Vec3(3, 2, 0.5f));
  EXPECT_EQ(effect->Find("Idle")->LocalScale(), Vec3(1));
}

TEST_F(Components, WaitingForAMissingClipIsAnError) {
  const Handle<Node> figure = Show(R"(<Skeleton clips="wave=hop"/>)");
  const Task<> waved = SpineTools::PlayAsync(figure, "wave");
  // Plain playing passes quietly over a clip that the figure lacks; of the two missing names only
  // the awaited one is logged.
  SpineTools::Play(figure, "optional", true);
  const Task<> bowed = SpineTools::PlayAsync(figure, "bow");
  Wait(2);

  EXPECT_TRUE(waved.IsDone());
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("missing clip 'bow'")));
}

// A fade in steps through the fifths of its alpha, one each 0.02 s, and calls back when whole; one
// shorter than a step is whole at once.
TEST_F(Components, AFigureFadesInByEvenStepsAndThenCallsBack) {
  const Handle<Node> figure = Show("<Skeleton/>");
  const auto skeleton = figure->Get<Skeleton>();
  std::vector<float> alphas;
  SpineTools::DoFadeIn(figure, 0.1f, Note("whole"));
  for (int frame = 0; frame < 30; ++frame) {
    const float alpha = skeleton->GetColor().a;
    // An alpha is kept only when it differs from the last one, so thirty frames shrink to the
    // distinct steps. The first reading comes before any frame and shows that the call itself sets
    // the alpha to 0.
    if (alphas.empty() || std::abs(alphas.back() - alpha) > 0.01f) alphas.push_back(alpha);
    Frames();
  }
  EXPECT_THAT(alphas, testing::Pointwise(testing::FloatNear(0.01f),
                                         std::vector<float>{0, 0.2f, 0.4f, 0.6f, 0.8f, 1}));
  // Half a step long, this fade is whole and has called back before any frame passes.
  SpineTools::DoFadeIn(figure, 0.01f, Note("at once"));
  EXPECT_EQ(skeleton->GetColor(), kWhite);
  EXPECT_THAT(heard, ElementsAre("whole", "at once"));
}

TEST_F(Components, OnlyTheRepairFootprintsHaveARuinFigure) {
  // Six rows by five columns has a figure and five by six has none, so the two sides may not be
  // swapped.
  ReplaceTable<Ground_tile>("ID,Row,Col", {"1,6,5", "2,5,6", "3,10,10", "4,7,7"});
  EXPECT_TRUE(SpineTools::HasRuinsPrefab(1));
  EXPECT_FALSE(SpineTools::HasRuinsPrefab(2));
  EXPECT_TRUE(SpineTools::HasRuinsPrefab(3));
  EXPECT_FALSE(SpineTools::HasRuinsPrefab(4));
  EXPECT_FALSE(SpineTools::HasRuinsPrefab(5)) << "no such building";
}

TEST_F(Components, AQueueNamesItsThreeActionsAndLogsWhatItCannotName) {
  SpineAnimationPlayQueue queue;
  queue.mActions = {"idle", "hit", "vanish"};
  // This name stands for the second action in the list. An unknown name comes back unchanged and
  // is logged.
  EXPECT_EQ(queue.GetActionName("shouji"), "hit");
  EXPECT_EQ(queue.GetActionName("jump"), "jump");
  // With two actions left the queue resolves nothing, not even the name whose entry is still
  // there.
  queue.mActions.pop_back();
  EXPECT_EQ(queue.GetActionName("shouji"), "shouji");
  EXPECT_EQ(std::exchange(errors, {}),
            (std::vector<std::string>{"GetActionName Error jump", "GetActionName Error shouji"}));
}

// An ended timeline reports its end in each frame, until it is played again.
TEST_F(Components, AnEndedTimelineReportsInEachFrameUntilPlayedAgain) {
  const Handle<Node> node = Show(R"(<Timeline with="TimelineController">
    <Set.clips><Clip name="show" length="0.2"/></Set.clips></Timeline>)");
  const auto controller = node->Get<TimelineController>();
  int ends = 0;
  controller->SetEventFinish({kNoOwner, [&ends] { ++ends; }});
  controller->Play();
  Wait(0.1f);
  EXPECT_EQ(ends, 0);
  Wait(0.3f);
  const int first = ends;
  // The clip ended at 0.2 s and about 0.4 s have passed, so several frames have reported by now.
  EXPECT_GT(first, 1);
  Frames(3);
  EXPECT_EQ(ends, first + 3);
  controller->Play();
  Wait(0.1f);
  // The replay is only halfway through its clip, so the count must stand still.
  EXPECT_EQ(ends, first + 3);
}

TEST_F(Components, ClicksAreToldFromDoubleClicksAndLongPresses) {
  // Both components sit on one node and hear the same presses, each judging them by its own rules.
  const Handle<Node> node =
      Show(R"(<Image size="200 200" with="ButtonEventTrigger ButtonLongPressEx" mDuration="1"/>)");
  node->Get<ButtonEventTrigger>()->onClick = Note("single");
  node->Get<ButtonEventTrigger>()->onDoubleClick = Note("double");
  node->Get<ButtonLongPressEx>()->SetOnLongPressListener(Note("long"));
  node->Get<ButtonLongPressEx>()->SetOnClickListener(Note("short"));
  Click(node);
  Click(node);
  Wait(0.5f);
  Click(node, 1.5f);
  Wait(0.5f);

  // The two quick clicks are two short presses for one component and one double click for the
  // other. That component holds a click back until no second can follow, so "single" is heard only
  // for the last press, and after "long", which comes once the hold has lasted 1 s.
  EXPECT_THAT(heard, ElementsAre("short", "short", "double", "long", "single"));
}

TEST_F(Components, AWheelRecyclesItsCellsInBothDirections) {
  const auto wheel = ShowWheel<LoopCircleGrids>("LoopCircleGrids");
  const auto anglesFrom = [&](float front) {
    // The offset sets the first cell's angle, and the loop check then carries cells that are too
    // far out to the other end.
    wheel->SetOffset(front);
    wheel->CheckLoop();
    std::vector<int> angles;
    for (const auto& cell : wheel->Cells()) angles.push_back(RoundToInt(cell->LocalAngles().z));
    return angles;
  };
  // From 100 the cells would stand at 100, 70, 40, 10 and -20; the first goes round to -50.
  EXPECT_THAT(anglesFrom(100), ElementsAre(70, 40, 10, -20, -50));
  // From 20 they would run down to -100; the last two, at -70 and -100, go round to 80 and 50.
  EXPECT_THAT(anglesFrom(20), ElementsAre(80, 50, 20, -10, -40));

  PointerEvent release;
  // Letting go makes the wheel turn until its selected cell rests at 30 degrees; choosing a cell
  // directly ends at the same place.
  wheel->OnEndDrag(release);
  Wait(0.5f);
  EXPECT_NEAR(wheel->SelectedCell()->LocalAngles().z, 30, 0.01);
  wheel->SelectCell(wheel->Cells().back());
  Wait(1);
  EXPECT_NEAR(wheel->SelectedCell()->LocalAngles().z, 30, 0.01);
}

// Only what has turned past the top of the arc is hidden: what leaves at the bottom comes round
// to the top when the wheel loops.
TEST_F(Components, AnArcListHidesTheCellsTurnedPastItsStart) {
  const auto wheel = ShowWheel<ArcListView>("ArcListView");
  // The cells now stand at 100, 70, 40, 10 and -20, and the arc starts at 60, so the first two are
  // past it.
  wheel->SetOffset(100);
  Frames(1);
  std::vector<std::string> cells;
  for (const auto& cell : wheel->Cells()) {
    cells.push_back(
        Format("{0}{1}", RoundToInt(cell->LocalAngles().z), cell->ActiveSelf() ? "" : " hidden"));
  }
  EXPECT_THAT(cells, ElementsAre("100 hidden", "70 hidden", "40", "10", "-20"));
}

TEST_F(Components, AJumpBringsItsCellToTheTopAsFarAsTheListAllows) {
  const auto decorator =
      ShowMeasured(R"(size="300 300" gap="10" padding="0" style="none")",
                   R"(<Box size="100 200"/><Box size="100 200"/><Box size="100 200"/>)");

  // The second cell starts after 200 of cell and 10 of gap, and the list stands at 0, so the
  // distance returned is 210.
  EXPECT_EQ(decorator->JumpToIndex(1, {.tweenTime = 0.2f, .jumpCallBack = Note("there")}), 210);
  Wait(0.5f);
  EXPECT_EQ(decorator->ScrollPosition(), 210);
  EXPECT_THAT(heard, ElementsAre("there"));
  // The third cell starts at 420, but 620 of content in a view of 300 scrolls no further than 320.
  // Without a tween time the list is there when the call returns.
  decorator->JumpToIndex(2, {});
  EXPECT_EQ(decorator->ScrollPosition(), decorator->ScrollSize());
}

// The last cell is taller than the view, so the list can scroll on past that cell's start.
TEST_F(Components, AJumpAfterScrollingToTheEndGlidesFromWhereTheListStands) {
  const auto decorator =
      ShowMeasured(R"(size="300 300" gap="10" padding="0" style="none")",
                   R"(<Box size="100 100"/><Box size="100 100"/><Box size="100 400"/>)");
  // The target lies far past the end and is cut back to it.
  decorator->SetScrollPosition(1000);
  Wait(0.1f);
  const float end = decorator->ScrollSize();
  ASSERT_EQ(decorator->ScrollPosition(), end);

  // The result is the signed distance from where the list stands: the cell starts at 220 and the
  // end is 320, which gives -100.
  EXPECT_EQ(decorator->JumpToIndex(2, {.jumpCallBack = Note("there")}), 220 - end);
  EXPECT_EQ(decorator->ScrollPosition(), 220);
  EXPECT_THAT(heard, ElementsAre("there"));
}

// Extra room below the cells comes and goes with the jumps; a jump that neither adds nor takes
// any away leaves the cells as their owner put them.
TEST_F(Components, AJumpLaysOutTheListAgainOnlyWhenItsRoomBelowChanges) {
  const auto decorator =
      ShowMeasured(R"(size="300 300" gap="10" padding="8" style="none")",
                   R"(<Box size="100 200"/><Box size="100 200"/><Box size="100 200"/>)");
  const Handle<Node> content = decorator->Get<ScrollView>()->content;
  const auto bottom = [&] { return content->Get<LayoutGroup>()->padding.bottom; };
  const Handle<Node> moved = content->Child(1);
  // A place set by hand serves as a marker, since any new layout of the list overwrites it.
  const auto moveByHand = [&] { moved->SetAnchoredPosition({37, -99}); };

  moveByHand();
  decorator->JumpToIndex(0, {});
  EXPECT_EQ(moved->AnchoredPosition(), Vec2(37, -99)) << "no room was given or taken";
  decorator->JumpToIndex(0, {.bottom = 500});
  // Of the 500 asked for, only 200 is granted, on top of the list's own padding of 8.
  EXPECT_EQ(bottom(), 8 + 200);
  EXPECT_NE(moved->AnchoredPosition(), Vec2(37, -99));
  decorator->JumpToIndex(0, {.bottom = 20.5f});
  EXPECT_EQ(bottom(), 8 + 20) << "a half goes to the even side";
  // A negative room counts as none, and what the jump before had added is taken away again.
  decorator->JumpToIndex(0, {.bottom = -3});
  EXPECT_EQ(bottom(), 8);
  moveByHand();
  // Half a unit rounds to 0, which is the room already there, so the marker must survive.
  decorator->JumpToIndex(1, {.bottom = 0.5f});
  EXPECT_EQ(moved->AnchoredPosition(), Vec2(37, -99));
}

// A page is a tenth of the strip; a second press while the first glides is not another page.
TEST_F(Components, ArrowsShowWhatLiesBesideTheStripAndPageItOnce) {
  const Handle<Node> left = Show("<Node/>"), right = Show("<Node/>");
  const auto strip = [&](int cells) {
    std::string boxes;
    for (int i = 0; i < cells; ++i) boxes += R"(<Box size="200 100"/>)";
    const auto decorator = ShowMeasured(
        R"(direction="horizontal" size="500 150" gap="0" padding="0" style="none")", boxes);
    decorator->SetLeftAndRightArrow(left, right);
    Wait(0.1f);
    return decorator;
  };
  const auto arrows = [&] {
    // Each arrow is one character, with a dash for a hidden one, so both are compared at once.
    return std::string(left->ActiveSelf() ? "<" : "-") + (right->ActiveSelf() ? ">" : "-");
  };

  const auto decorator = strip(10);
  const Handle<ScrollView> view = decorator->Get<ScrollView>();
  EXPECT_EQ(arrows(), "->") << "at the start";
  // Positions here run from 0 at the left end to 1 at the right.
  view->SetHorizontalPosition(1);
  Wait(0.1f);
  EXPECT_EQ(arrows(), "<-") << "at the end";
  decorator->MoveTo(0.9f);
  // The first glide is still running, so this call is dropped and the strip ends at 0.9.
  decorator->MoveTo(0.8f);
  Wait(0.5f);
  EXPECT_NEAR(view->NormalizedPosition().x, 0.9f, 0.001f);
  EXPECT_EQ(arrows(), "<>") << "between";
  // So near the end there is nothing worth paging to, and the right arrow is hidden already.
  view->SetHorizontalPosition(0.995f);
  Wait(0.1f);
  EXPECT_EQ(arrows(), "<-") << "all but at the end";

  // The old strip must go first, because its decorator drives the same two arrows.
  decorator->GetNode()->Destroy();
  // Two cells take 400 of a view of 500, so there is nothing to scroll to.
  strip(2);
  EXPECT_EQ(arrows(), "--") << "a strip that the view holds whole";
}

TEST_F(Components, ADecoratorWithoutAViewportCannotMeasureIt) {
  const Handle<Node> list =
      Show(R"(<Scroll size="300 300" with="ScrollRectDecorator"><Box size="100 200"/></Scroll>)");
  const auto decorator = list->Get<ScrollRectDecorator>();
  const Handle<Node> content = list->Get<ScrollView>()->content;
  const Handle<Node> viewport = content->Parent();
  // The viewport is the content's parent, so detaching the content leaves the decorator without
  // one.
  content->SetParent({});
  EXPECT_THAT([&] { decorator->ScrollRectSize(); },
              testing::ThrowsMessage<std::logic_error>(HasSubstr("must need viewport.")));
  content->SetParent(viewport);
  EXPECT_EQ(decorator->ScrollDirection(), ScrollDirectionEnum::Vertical);
  // The direction is read from the view's flag at each call, not remembered from the start.
  list->Get<ScrollView>()->vertical = false;
  EXPECT_EQ(decorator->ScrollDirection(), ScrollDirectionEnum::Horizontal);
}

TEST_F(Components, TheFirstCardOfANewRowCanBeSelectedAndDropped) {
  std::vector<Handle<Node>> cards;
  for (const int x : {-200, 200}) {
    cards.push_back(
        Show(Format(R"(<Image pos="{0} 0" size="200 200"><Image name="Shadow"/></Image>)", x)));
    cards.back()->Add<LiftingCard>();
  }
  const auto row = JumpRootAni::CreateRootAni(
      {}, cards, JumpAnimType::EveryHandleAll,
      {kNoOwner, [this](int index) { heard.push_back(std::to_string(index)); }});

  Click(cards[0]);
  Wait(0.5f);
  EXPECT_GT(cards[0]->AnchoredPosition().y, 0);
  // The neighbour gives way to the lifted card and moves right from its place at 200.
  EXPECT_GT(cards[1]->AnchoredPosition().x, 200);
  Click(cards[0]);
  // The second click puts the card down, and -1 reports that no card is chosen.
  EXPECT_THAT(heard, ElementsAre("0", "-1"));
}

// A soft shadow of a quarter's shade must not come back solid black once its card settles.
TEST_F(Components, ACardsShadowKeepsItsOwnShadeThroughALift) {
  std::vector<Handle<Node>> cards;
  for (const int x : {-200, 200}) {
    cards.push_back(Show(Format(
        R"(<Image pos="{0} 0" size="200 200"><Image name="Shadow" color="#00000040"/></Image>)",
        x)));
    cards.back()->Add<LiftingCard>();
  }
  const auto row =
      JumpRootAni::CreateRootAni({.ShadowAlpha = 0.5f}, cards, JumpAnimType::EveryHandleAll, {});
  // Reads the alpha of a card's shadow as it is now; the value before the first click is the
  // measure for all checks below.
  const auto shade = [&](int card) { return cards[card]->FindDeep<Image>("Shadow")->color.a; };
  const float own = shade(0);

  Click(cards[0]);
  Wait(0.5f);
  // The row's shadow alpha multiplies the shadow's own: about 0.25 times 0.5 while the card is
  // lifted.
  EXPECT_NEAR(shade(0), own / 2, 0.01);
  Click(cards[1]);
  Wait(0.5f);
  // Choosing the second card settles the first, whose shadow must return to about 0.25 and not to
  // 1.
  EXPECT_NEAR(shade(0), own, 0.01);
  EXPECT_NEAR(shade(1), own / 2, 0.01);
}

// The text follows its slider; a node that holds no slider leaves the text alone, quietly.
TEST_F(Components, ASliderValueFollowsItsSliderAndPassesOverANodeWithoutOne) {
  const Handle<Node> root =
      Show(R"(<Node size="300 40"><Node name="Bar" size="200 20" with="Slider"/>
    <Node name="Plain" size="10 10"/><Text name="Percent" text="-"/></Node>)");
  const auto value = root->Find("Percent")->Add<SliderValue>();
  value->slider = root->Find("Bar");
  root->Find("Bar")->Get<Slider>()->SetValue(0.5f);
  Frames(2);
  EXPECT_EQ(root->Find("Percent")->Get<Text>()->GetText(), "50%");

  // The old text has to stay as it was: no slider means no value, not 0%.
  value->slider = root->Find("Plain");
  Frames(2);
  EXPECT_EQ(root->Find("Percent")->Get<Text>()->GetText(), "50%");
  EXPECT_EQ(errors, std::vector<std::string>());
}

// Lines set closer than the type is tall make the rectangles of two links overlap: a tap there runs
// both, and a link without an action does nothing.
TEST_F(Components, ATapWhereTwoLinksOverlapRunsBoth) {
  const auto text =
      Show(R"(<EmojiText size="220 300" fontSize="40" wrap="true" lineSpacing="0.5"/>)")
          ->Get<EmojiText>();
  // The narrow text wraps the links onto separate lines, and the halved line spacing pushes those
  // lines into each other.
  text->SetText(LinkTag("Annabel", 1) + " " + LinkTag("Annabel", 2) + " " + LinkTag("Zed", 3));
  text->AddClickListener(1, Note("first"));
  text->AddClickListener(2, Note("second"));
  const TaggedText tagged = ParseTags(text->RawText());
  // A link broken over lines has several rectangles; these links are short, so the first is
  // enough.
  const Rect first = text->ClickRects(tagged.HrefInfos.at(0)).at(0);
  const Rect second = text->ClickRects(tagged.HrefInfos.at(1)).at(0);
  const Rect third = text->ClickRects(tagged.HrefInfos.at(2)).at(0);
  ASSERT_TRUE(first.Overlaps(second));
  // The centre of the shared area: on each axis, midway between the larger of the two starts and
  // the smaller of the two ends.
  const Vec2 shared{(std::max(first.x, second.x) + std::min(first.max().x, second.max().x)) / 2,
                    (std::max(first.y, second.y) + std::min(first.max().y, second.max().y)) / 2};
  Click(LocalToScreen(text->GetNode(), shared));
  EXPECT_THAT(heard, ElementsAre("first", "second"));
  // The third link may overlap the second as well, so the point lies 2 units inside the edge
  // farther from it.
  const Vec2 onlyThird{third.center().x, third.y < second.y ? third.y + 2 : third.max().y - 2};
  ASSERT_TRUE(third.Contains(onlyThird) && !second.Contains(onlyThird));
  Click(LocalToScreen(text->GetNode(), onlyThird));
  // The third link has no listener, so the list is the same as before the tap.
  EXPECT_THAT(heard, ElementsAre("first", "second"));
}

TEST_F(Components, ANameCannotBreakOutOfItsLink) {
  const auto text = Show(R"(<EmojiText size="900 60"/>)")->Get<EmojiText>();
  // The name contains a closing bracket and the start of another link tag. Written out raw, it
  // would end its own link early and open one of its own choosing.
  text->SetText("<b>x</b><#E 32 smile> " + LinkTag("Bob 7> <#H Eve", 12) + " waves");
  // This listener is there only to show that the name did not produce a link with the id 7.
  text->AddClickListener(7, Note("forged"));
  text->AddClickListener(12, Note("Bob"));

  const TaggedText tagged = ParseTags(text->RawText());
  // The emoji follows the single visible character "x"; the bold tags do not count towards its
  // place.
  EXPECT_EQ(tagged.EmojiInfos.at(0).Index, 1);
  ASSERT_EQ(tagged.HrefInfos.size(), 1u);
  const Rect link = text->ClickRects(tagged.HrefInfos[0]).at(0);
  Click(LocalToScreen(text->GetNode(), link.center()));
  // This tap lands 30 past the link's right edge, on plain text, and must add nothing.
  Click(LocalToScreen(text->GetNode(), link.center() + Vec2(link.width / 2 + 30, 0)));
  EXPECT_THAT(heard, ElementsAre("Bob"));

  // An emoji tag without its name stays in the text as written and is logged.
  EXPECT_EQ(ParseTags("<#H a> <#E 32>").ActuallyText, "a <#E 32>");
  EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("<#E 32>")));
}

TEST(Tools, ShapesDatesAndPercentages) {
  EXPECT_EQ(Tools::GetCenterPoint(std::array{Vec3(0), Vec3(3, 0, 0), Vec3(0, 3, 0)}), Vec2(1));
  // The path spans 4 and rises 1, so its top lies halfway along, at (2, 1).
  EXPECT_NEAR(glm::distance(ParabolaPath(Vec3(0), {4, 0, 0}, 1, -10).top(), {2, 1, 0}), 0, 1e-5);
  EXPECT_EQ(Tools::DateTimeToStr(Tools::StrToDateTime("2024-03-05 09-07-02")), "2024-3-5 9-7-2");
  // Nine numbers are asked for but only two come back: the upper bound is left out, and so is 0.
  EXPECT_THAT(Tools::GetRepeatedRandomFromMinAndMax(9, -1, 2),
              testing::UnorderedElementsAre(-1, 1));
  // A bar that has barely begun does not read 0%, and one that is nearly full does not read 100%.
  EXPECT_EQ(SliderValue::Percentage(0.001f), "1%");
  EXPECT_EQ(SliderValue::Percentage(0.999f), "99%");
}

}  // namespace
}  // namespace thornvale
