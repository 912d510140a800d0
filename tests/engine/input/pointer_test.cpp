#include <gtest/gtest.h>

#include <cmath>

#include "engine/base/clock.h"
#include "engine/input/collider.h"
#include "engine/input/input.h"
#include "engine/input/wheel_cover.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/runtime.h"
#include "engine/scene/layers.h"
#include "engine/scene/screen.h"

namespace engine {
namespace {

struct Noter : Component {
  void Note(const char* what) { *notes += GetNode()->name + "." + what + " "; }
  std::string* notes = nullptr;
};

struct Presses : Noter, PointerDownHandler, PointerUpHandler, PointerClickHandler {
  void OnPointerDown(PointerEvent&) override {
    Note("down");
    if (destroys) GetNode()->DestroyNow();
  }
  void OnPointerUp(PointerEvent&) override { Note("up"); }
  void OnPointerClick(PointerEvent&) override {
    Note("click");
    if (closes) GetNode()->DestroyNow();
  }
  bool destroys = false;
  bool closes = false;
};

struct Drags : Noter, DragHandler {
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  // A run of steps without anything else between is noted once.
  void OnDrag(PointerEvent&) override {
    if (!notes->ends_with(GetNode()->name + ".drag ")) Note("drag");
  }
  void OnEndDrag(PointerEvent&) override { Note("end"); }
};

struct Hovers : Noter, PointerEnterHandler, PointerExitHandler {
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
};

class PointerTest : public testing::Test {
 protected:
  PointerTest() { camera->GetNode()->Add<ColliderHitProvider>(); }

  static Handle<Node> Box(const char* name, float x, Handle<Node> parent = {}) {
    const auto node = Node::Create(name, parent);
    node->SetPosition({x, 0, 0});
    node->Add<BoxCollider>();
    return node;
  }
  template <class T>
  Handle<T> Listen(Handle<Node> node) {
    const auto listener = node->Add<T>();
    listener->notes = &notes;
    return listener;
  }
  Vec2 At(float x, float y = 0) const { return Vec2(camera->WorldToScreen({x, y, 0})); }
  std::string Drag(float from, float to) {
    Input::InjectDown(At(from));
    Input::InjectMove(At(to));
    Input::InjectUp(At(to));
    runtime.StepFrames(3);
    return std::exchange(notes, {});
  }

  std::string notes;
  Runtime runtime;
  Handle<Camera> camera = Node::Create()->Add<Camera>();
};

TEST_F(PointerTest, AClickBubblesUpAndNeedsItsReleaseOnTheSameHandler) {
  const auto button = Node::Create("button");
  Listen<Presses>(button);
  Box("left", 0, button);
  Box("right", 1, button);
  EXPECT_EQ(Drag(0, 1), "button.down button.up button.click ");
  EXPECT_EQ(Drag(0, 3), "button.down button.up ");
  EXPECT_EQ(Drag(3, 0), "");
}

TEST_F(PointerTest, AParentThatTakesTheDragCancelsTheClick) {
  const auto list = Node::Create("list");
  Listen<Drags>(list);
  Listen<Presses>(Box("cell", 0, list));
  EXPECT_EQ(Drag(0, 0.05f), "cell.down cell.up cell.click ");
  EXPECT_EQ(Drag(0, 0.4f), "cell.down list.begin cell.up list.drag list.end ");
}

TEST_F(PointerTest, OthersAreEnteredDuringADrag) {
  Listen<Drags>(Box("food", 0));
  Listen<Hovers>(Box("cow", 2));
  EXPECT_EQ(Drag(0, 2), "food.begin food.drag cow.enter food.drag food.end cow.exit ");
}

// A window hands over every move since the last frame at once; a quick drag still crosses each.
TEST_F(PointerTest, ADragPassesOverEachPointThatCameInOneFrame) {
  Listen<Drags>(Box("seed", 0));
  Listen<Hovers>(Box("plot", 2));
  Input::InjectDown(At(0));
  Input::InjectMove(At(1));
  Input::InjectMove(At(2));
  Input::InjectMove(At(4));
  Input::InjectUp(At(4));
  runtime.StepFrames(4);
  EXPECT_EQ(notes, "seed.begin seed.drag plot.enter seed.drag plot.exit seed.drag seed.end ");
}

// A quick mouse is seen far apart, as a long jump between two points.
TEST_F(PointerTest, ADragCrossesWhatLiesBetweenTwoPointsFarApart) {
  std::string dragged;
  Box("seed", 0)->Add<Drags>()->notes = &dragged;
  Listen<Hovers>(Box("plot", 2));
  ASSERT_GT(glm::distance(At(0), At(4)), 100);
  EXPECT_EQ(Drag(0, 4), "plot.enter plot.exit ");
}

TEST_F(PointerTest, AHandlerMayDestroyItsNode) {
  const auto bubble = Box("bubble", 0);
  Listen<Presses>(bubble)->destroys = true;
  Listen<Presses>(bubble);
  EXPECT_EQ(Drag(0, 0), "bubble.down ");
}

TEST_F(PointerTest, SwitchingOffEndsThePressWithoutAClick) {
  Listen<Presses>(Box("button", 0));
  Input::InjectDown(At(0));
  runtime.Step();
  PointerDispatcher::Current().SetEnabled(false);
  Input::InjectUp(At(0));
  EXPECT_EQ(Drag(0, 0), "button.down button.up ");
  EXPECT_TRUE(PointerDispatcher::Current().IsPointerOverObject());
}

// A notice that must be answered takes its clicks while the rest of the screen is switched off.
TEST_F(PointerTest, WhatAnswersWhileOffIsClickedWhenAllElseIsOff) {
  const auto notice = Node::Create("notice");
  Listen<Presses>(Box("ok", 0, notice));
  Listen<Presses>(Box("world", 2));
  PointerDispatcher::Current().AnswerWhileOff(notice);
  PointerDispatcher::Current().SetEnabled(false);
  EXPECT_EQ(Drag(0, 0), "ok.down ok.up ok.click ");
  EXPECT_EQ(Drag(2, 2), "");
}

// A mouse that clicks the moment it arrives hands over its move, press and release at once, and a
// finger lands with no move before it; each lands where it arrives, though the click before closed
// what lay under it.
TEST_F(PointerTest, AQuickClickFromTheWindowLandsWhereItArrives) {
  const auto send = [](WindowEvent::Kind kind, Vec2 where) {
    Screen::Events().Invoke({.kind = kind, .position = where});
  };
  const auto click = [&](float x, bool arrives) {
    if (arrives) send(WindowEvent::Kind::PointerMove, At(x));
    send(WindowEvent::Kind::PointerDown, At(x));
    send(WindowEvent::Kind::PointerUp, At(x));
  };
  Listen<Presses>(Box("settings", 0))->closes = true;
  Listen<Presses>(Box("mail", 2));
  click(0, true);
  click(2, true);
  click(2, false);
  runtime.StepFrames(8);
  EXPECT_EQ(notes,
            "settings.down settings.up settings.click mail.down mail.up mail.click mail.down "
            "mail.up mail.click ");
}

// A quick click comes whole between two frames, though it is shown over two: the frame that took
// its press may move what lay under it, as a column that turns its order over does, and the release
// still lands on what was pressed. A finger that comes up later lands on what is there by then.
TEST_F(PointerTest, AQuickClickIsLetGoOnWhatItPressedThoughItsFrameMovedIt) {
  const auto events = Box("events", 0);
  const auto wheel = Box("wheel", 2);
  Listen<Presses>(events);
  Listen<Presses>(wheel);
  const auto turnOver = [&] {
    const Vec3 top = events->Position();
    events->SetPosition(wheel->Position());
    wheel->SetPosition(top);
  };
  Input::InjectDown(At(0));
  Input::InjectUp(At(0));
  runtime.Step();
  turnOver();
  runtime.StepFrames(2);
  EXPECT_EQ(std::exchange(notes, {}), "events.down events.up events.click ");
  runtime.StepFrames(20);

  Input::InjectDown(At(0));
  runtime.Step();
  turnOver();
  Input::InjectUp(At(0));
  runtime.StepFrames(2);
  EXPECT_EQ(notes, "wheel.down wheel.up ");
}

// A view that opens over a quick click between its press and its release, as the answer to the
// click before may, takes the release: the click was made on what the view now covers. One that
// opens elsewhere leaves it be.
TEST_F(PointerTest, AQuickClickIsNotLetGoOnWhatAViewOpenedOverMeanwhile) {
  for (const bool over : {true, false}) {
    SCOPED_TRACE(over ? "over it" : "beside it");
    const auto collect = Box("collect", 0);
    Listen<Presses>(collect);
    const auto view = Node::Create("view");
    const auto veil = Box("veil", 6, view);
    Listen<Presses>(veil);
    runtime.Step();
    Input::InjectDown(At(0));
    Input::InjectUp(At(0));
    runtime.Step();
    if (over) veil->SetPosition({});
    PointerDispatcher::Current().NoteOpening(view, 0.2);
    runtime.StepFrames(2);
    EXPECT_EQ(std::exchange(notes, {}),
              over ? "collect.down collect.up " : "collect.down collect.up collect.click ");
    collect->DestroyNow();
    view->DestroyNow();
    runtime.StepFrames(40);
  }
}

// A held tip's button opens its tip over itself at the press: a quick click on it keeps its click,
// which that very press asked for.
struct OpensOverItself : Presses {
  void OnPointerDown(PointerEvent& event) override {
    Presses::OnPointerDown(event);
    veil->SetPosition({});
    PointerDispatcher::Current().NoteOpening(veil->Parent(), 0.2);
  }
  Handle<Node> veil;
};

TEST_F(PointerTest, AQuickClickKeepsWhatItsOwnPressOpenedOverIt) {
  const auto tip = Listen<OpensOverItself>(Box("tip", 0));
  tip->veil = Box("veil", 6, Node::Create("view"));
  runtime.Step();
  Input::InjectDown(At(0));
  Input::InjectUp(At(0));
  runtime.StepFrames(3);
  EXPECT_EQ(notes, "tip.down tip.up tip.click ");
}

// What a click opens may stand where it landed before the frame is over, as a question that a
// bubble asks comes over the lit ground behind it: the frame's later updates still learn that the
// click reached the bubble, and the next frame's that no click came.
struct OpensWhereItLanded : Presses {
  void OnPointerClick(PointerEvent& event) override {
    Presses::OnPointerClick(event);
    question->SetPosition({});
  }
  Handle<Node> question;
};

struct AsksWhatWasClicked : Component {
  void Update() override { clicked.push_back(PointerDispatcher::Current().ClickedInThisFrame()); }
  std::vector<Handle<Node>> clicked;
};

TEST_F(PointerTest, TheFramesLaterUpdatesLearnWhatItsClickReached) {
  const auto bubble = Listen<OpensWhereItLanded>(Box("bubble", 0));
  bubble->question = Box("question", 6);
  Listen<Presses>(bubble->question);
  const auto asker = Node::Create("asker")->Add<AsksWhatWasClicked>();
  runtime.Step();
  Input::InjectDown(At(0));
  runtime.Step();
  Input::InjectUp(At(0));
  runtime.StepFrames(2);
  EXPECT_EQ(notes, "bubble.down bubble.up bubble.click ");
  const std::vector<Handle<Node>> expected = {{}, {}, bubble->GetNode(), {}};
  EXPECT_EQ(asker->clicked, expected);
}

// The second click of a quick double click, made on the spot of the first: on a button that stays
// it is a click again; where the first shut its button's view and slid another button under the
// pointer, where the world behind took the first as a tap that brought a button there, or where
// the button stayed but stands for something new since, it reaches nothing; after the double-click
// time, or 10 pixels away, it is a click on what lies there. On a view that the first click opened,
// a slow hand's second click, which desktops still count, reaches nothing either, and so does it
// where the world behind took the first, whose button went from under it, and another of that
// button came in its place, also when something else elsewhere has gone by itself before it came
// or since. A frame that the game was long over counts as a short one: the screen showed nothing
// new all the while, and the window held back the second click until it ended.
struct SecondClick {
  const char* name;
  enum {
    kStays,
    kCloses,
    kOnNothing,
    kTappedBehind,
    kRepurposed,
    kOpens,
    kGoesFromUnder,
    kComesInItsPlace,
    kComesInItsPlaceAsAnotherGoesElsewhere,
    kComesInItsPlaceAfterAnotherWentElsewhere
  } first;
  bool slidesNextUnder;
  double later;  // Seconds more between the two, in frames of a 60th of a second.
  float away;    // Pixels from the first.
  const char* reaches;
  // Seconds of one frame that the game was long over right after the first click, in which the
  // second was made.
  double longFrame = 0;
};

const SecondClick kSecondClicks[] = {
    {"on_a_button_that_stays", SecondClick::kStays, false, 0, 0,
     "first.down first.up first.click "},
    {"on_a_button_slid_under", SecondClick::kCloses, true, 0, 0, ""},
    {"on_it_a_little_beside", SecondClick::kCloses, true, 0, 9, ""},
    {"on_it_after_the_double_click_time", SecondClick::kCloses, true,
     PointerDispatcher::kRepeatClickSeconds, 0, "next.down next.up next.click "},
    {"on_it_ten_pixels_away", SecondClick::kCloses, true, 0, 10, "next.down next.up next.click "},
    {"on_it_after_a_press_on_nothing", SecondClick::kOnNothing, true, 0, 0,
     "next.down next.up next.click "},
    {"on_a_button_that_a_tap_behind_brought", SecondClick::kTappedBehind, true, 0, 0, ""},
    {"on_a_button_that_stands_for_something_new", SecondClick::kRepurposed, false, 0, 0, ""},
    {"on_it_standing_for_something_new_after_the_double_click_time", SecondClick::kRepurposed,
     false, PointerDispatcher::kRepeatClickSeconds, 0, "first.down first.up first.click "},
    {"on_it_made_during_a_long_frame", SecondClick::kCloses, true, 0, 0, "", 0.8},
    {"on_it_after_a_long_frame_and_the_double_click_time", SecondClick::kCloses, true,
     PointerDispatcher::kRepeatClickSeconds, 0, "next.down next.up next.click ", 0.8},
    {"on_a_view_that_it_opened_a_slow_hand_later", SecondClick::kOpens, true, 0.4, 0, ""},
    {"on_a_view_that_it_opened_ten_pixels_away", SecondClick::kOpens, true, 0.4, 10,
     "next.down next.up next.click "},
    {"on_a_view_that_it_opened_after_a_slow_hands_time", SecondClick::kOpens, true,
     PointerDispatcher::kSlowRepeatClickSeconds, 0, "next.down next.up next.click "},
    {"where_its_button_went_a_slow_hand_later", SecondClick::kGoesFromUnder, true, 0.4, 0,
     "next.down next.up next.click "},
    {"on_what_came_in_place_of_its_button_quickly", SecondClick::kComesInItsPlace, true, 0, 0, ""},
    {"on_what_came_in_place_of_its_button_a_slow_hand_later", SecondClick::kComesInItsPlace, true,
     0.4, 0, ""},
    {"on_what_came_in_place_of_its_button_after_a_slow_hands_time", SecondClick::kComesInItsPlace,
     true, PointerDispatcher::kSlowRepeatClickSeconds, 0, "next.down next.up next.click "},
    {"on_what_came_in_place_of_its_button_as_another_went_elsewhere",
     SecondClick::kComesInItsPlaceAsAnotherGoesElsewhere, true, 0.4, 0, ""},
    {"on_what_came_in_place_of_its_button_after_another_went_elsewhere",
     SecondClick::kComesInItsPlaceAfterAnotherWentElsewhere, true, 0.4, 0, ""},
};

class SecondClickTest : public PointerTest, public testing::WithParamInterface<SecondClick> {
 protected:
  void Click(Vec2 at) {
    Input::InjectDown(at);
    Input::InjectUp(at);
    runtime.StepFrames(2);
  }
};

TEST_P(SecondClickTest, ReachesWhatAPlayerMeantIt) {
  const SecondClick& second = GetParam();
  const bool anotherWentBefore =
      second.first == SecondClick::kComesInItsPlaceAfterAnotherWentElsewhere;
  const bool anotherWentAfter = second.first == SecondClick::kComesInItsPlaceAsAnotherGoesElsewhere;
  const bool cameInItsPlace =
      second.first == SecondClick::kComesInItsPlace || anotherWentBefore || anotherWentAfter;
  const bool wentFromUnder = second.first == SecondClick::kGoesFromUnder || cameInItsPlace;
  const bool onAButton = second.first != SecondClick::kOnNothing &&
                         second.first != SecondClick::kTappedBehind && !wentFromUnder;
  const Handle<Node> first = onAButton ? Box("first", 0) : Handle<Node>();
  if (onAButton)
    Listen<Presses>(first)->closes =
        second.first == SecondClick::kCloses || second.first == SecondClick::kOpens;
  const auto next = Box("next", 6);
  Listen<Presses>(next);
  Click(At(0));
  if (second.first == SecondClick::kTappedBehind)
    PointerDispatcher::Current().NoteClickBehind(At(0), PointerDispatcher::SeenClock());
  if (second.first == SecondClick::kRepurposed) PointerDispatcher::Current().NoteRepurposed(first);
  if (second.first == SecondClick::kOpens) PointerDispatcher::Current().NoteOpening(next, 0);
  const float reach = PointerDispatcher::kDragThreshold;
  const Rect here = Rect::FromMinMax(At(0) - Vec2(reach), At(0) + Vec2(reach));
  const Vec2 elsewhere = At(0) + Vec2(200, 0);
  const auto goElsewhere = [&] {
    PointerDispatcher::Current().NoteGoneFromUnder(
        Rect::FromMinMax(elsewhere - Vec2(10), elsewhere + Vec2(10)));
  };
  if (wentFromUnder) PointerDispatcher::Current().NoteGoneFromUnder(here);
  if (anotherWentBefore) goElsewhere();
  if (cameInItsPlace) PointerDispatcher::Current().NoteComeInItsPlace(here);
  if (anotherWentAfter) goElsewhere();
  if (second.slidesNextUnder) next->SetPosition({});
  if (second.longFrame > 0) runtime.Step(static_cast<float>(second.longFrame));
  runtime.StepFrames(static_cast<int>(std::ceil(second.later * 60)));
  notes.clear();
  Click(At(0) + Vec2(second.away, 0));
  EXPECT_EQ(notes, second.reaches);
}

INSTANTIATE_TEST_SUITE_P(EachCase, SecondClickTest, testing::ValuesIn(kSecondClicks),
                         [](const auto& info) { return std::string(info.param.name); });

// A press on what has just come on the screen and still opens, made before the player could have
// seen it whole, reaches nothing: from the frame that deals what came while its first picture was
// drawn, and for as long as it opens, counted on the time that the screen was seen. Beside it, or
// once it has opened, a press is a press.
struct PressOnAnOpening {
  const char* name;
  double opensFor;
  int framesAfter;   // Frames of a 60th of a second between its first picture and the press.
  double longFrame;  // Seconds of a frame that the game was long over meanwhile.
  bool onIt;
  const char* reaches;
};

const PressOnAnOpening kPressesOnAnOpening[] = {
    {"at_its_first_picture", 0.2, 0, 0, true, ""},
    {"while_it_opens", 0.2, 6, 0, true, ""},
    {"after_a_long_frame_while_it_opens", 0.2, 1, 0.8, true, ""},
    {"as_it_has_just_opened", 0.2, 13, 0, true, ""},
    {"once_it_has_opened_and_been_seen", 0.2, 22, 0, true, "send.down send.up send.click "},
    {"beside_it_while_it_opens", 0.2, 0, 0, false, "island.down island.up island.click "},
};

class PressOnAnOpeningTest : public PointerTest,
                             public testing::WithParamInterface<PressOnAnOpening> {};

TEST_P(PressOnAnOpeningTest, ReachesItOnceThePlayerHasSeenIt) {
  const PressOnAnOpening& press = GetParam();
  Listen<Presses>(Box("island", 6));
  const auto view = Node::Create("view");
  Listen<Presses>(Box("send", 0, view));
  runtime.Step();
  PointerDispatcher::Current().NoteOpening(view, press.opensFor);
  runtime.StepFrames(press.framesAfter);
  if (press.longFrame > 0) runtime.Step(static_cast<float>(press.longFrame));
  const Vec2 at = At(press.onIt ? 0 : 6);
  Input::InjectDown(at);
  Input::InjectUp(at);
  runtime.StepFrames(2);
  EXPECT_EQ(notes, press.reaches);
}

INSTANTIATE_TEST_SUITE_P(EachCase, PressOnAnOpeningTest, testing::ValuesIn(kPressesOnAnOpening),
                         [](const auto& info) { return std::string(info.param.name); });

// A press where a price pops up, beside what it has grown to so far, was aimed at the price and
// reaches nothing behind it; on the price it is the price's. Outside where the price will stand,
// or once it no longer grows, a press is a press.
struct PressWhereSomethingGrows {
  const char* name;
  float at;
  int framesAfter;  // Frames between the frame of the last note and the press.
  const char* reaches;
};

const PressWhereSomethingGrows kPressesWhereSomethingGrows[] = {
    {"on_it", 0, 0, "price.down price.up price.click "},
    {"beside_it_where_it_grows", 2, 0, ""},
    {"beside_where_it_grows", 6, 0, "island.down island.up island.click "},
    {"beside_it_once_it_is_grown", 2, 1, "ground.down ground.up ground.click "},
};

class PressWhereSomethingGrowsTest : public PointerTest,
                                     public testing::WithParamInterface<PressWhereSomethingGrows> {
};

TEST_P(PressWhereSomethingGrowsTest, ReachesNothingThatTheGrowingThingWillCover) {
  const PressWhereSomethingGrows& press = GetParam();
  Listen<Presses>(Box("ground", 2));
  Listen<Presses>(Box("island", 6));
  const auto price = Box("price", 0);
  Listen<Presses>(price);
  runtime.Step();
  const Vec2 corner = At(-0.5f, -0.5f);
  const Vec2 opposite = At(2.5f, 0.5f);
  PointerDispatcher::Current().NoteGrowingOver(
      price, Rect::FromMinMax(glm::min(corner, opposite), glm::max(corner, opposite)));
  runtime.StepFrames(press.framesAfter);
  Input::InjectDown(At(press.at));
  Input::InjectUp(At(press.at));
  runtime.StepFrames(2);
  EXPECT_EQ(notes, press.reaches);
}

INSTANTIATE_TEST_SUITE_P(EachCase, PressWhereSomethingGrowsTest,
                         testing::ValuesIn(kPressesWhereSomethingGrows),
                         [](const auto& info) { return std::string(info.param.name); });

// The world behind hears of such a press for as long as it is held, and of no other.
TEST_F(PointerTest, AStrayPressIsKnownUntilItsRelease) {
  Listen<Presses>(Box("collect", 0))->closes = true;
  Input::InjectDown(At(0));
  Input::InjectUp(At(0));
  runtime.StepFrames(2);
  EXPECT_FALSE(PointerDispatcher::Current().PressIsStray());
  EXPECT_TRUE(PointerDispatcher::Current().RepeatsAGoneClick(At(0)));
  Input::InjectDown(At(0));
  runtime.Step();
  EXPECT_TRUE(PointerDispatcher::Current().PressIsStray());
  Input::InjectUp(At(0));
  runtime.Step();
  EXPECT_FALSE(PointerDispatcher::Current().PressIsStray());
}

// What goes by itself in the frame that has just dealt a press on its spot, as the button that an
// answer takes away between the two clicks of a double click, takes that press back: the press came
// while it still stood there, and neither what lies behind nor the world hears a click of it. A
// press held since an earlier frame keeps what it found.
TEST_F(PointerTest, WhatGoesInTheFrameOfAPressTakesThePressBack) {
  struct Case {
    int framesHeldBefore;
    const char* reaches;
    bool stray;
  };
  for (const Case& press : {Case{0, "behind.down behind.up ", true},
                            Case{1, "behind.down behind.up behind.click ", false}}) {
    SCOPED_TRACE(press.framesHeldBefore);
    const auto behind = Box("behind", 0);
    Listen<Presses>(behind);
    Input::InjectDown(At(0));
    runtime.Step();
    runtime.StepFrames(press.framesHeldBefore);
    const Vec2 reach(PointerDispatcher::kDragThreshold);
    PointerDispatcher::Current().NoteGoneFromUnder(Rect::FromMinMax(At(0) - reach, At(0) + reach));
    EXPECT_EQ(PointerDispatcher::Current().PressIsStray(), press.stray);
    Input::InjectUp(At(0));
    runtime.StepFrames(2);
    EXPECT_FALSE(PointerDispatcher::Current().PressIsStray());
    EXPECT_EQ(std::exchange(notes, {}), press.reaches);
    behind->DestroyNow();
    runtime.StepFrames(40);
  }
}

// The wheel over the interface is kept from the world behind: over what lies on the interface
// layer, and over what the game counts as covering the world; elsewhere the world has it.
TEST_F(PointerTest, TheWheelOverTheInterfaceIsKeptFromTheWorld) {
  const auto view = Node::Create("view");
  Box("panel", 0, view);
  Box("veil", 2)->layer = kUiLayer;
  Box("bubble", 4);
  WheelCover::SetTest({kNoOwner, [view](Handle<Node> node) { return node->IsWithin(view); }});
  const auto leftForTheWorld = [&](float x) {
    Input::InjectMove(At(x));
    Input::InjectWheel(1);
    runtime.Step();
    return Input::Wheel() != 0;
  };
  EXPECT_FALSE(leftForTheWorld(0)) << "the view";
  EXPECT_FALSE(leftForTheWorld(2)) << "the veil";
  EXPECT_TRUE(leftForTheWorld(4)) << "the bubble";
  EXPECT_TRUE(leftForTheWorld(6)) << "nothing";
}

TEST_F(PointerTest, PicksByDrawingOrderAndShape) {
  Bitmap picture(2, 2);
  picture.At(0, 0).a = 255;
  const auto tree = Node::Create("tree");
  const auto sprite = tree->Add<SpriteRenderer>();
  sprite->SetSprite(MakeRef<Sprite>(MakeRef<Texture>(picture), Vec2(0.5f), 2));
  sprite->sortingOrder = 5;
  tree->Add<PolygonCollider>();
  const auto ground = Node::Create("ground");
  ground->Add<PolygonCollider>()->points = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};
  Box("flat", 0)->SetLocalScale(0);
  Box("off", 0)->SetActive(false);

  EXPECT_EQ(PickNodes(camera, At(-0.2f, 0.2f)), (std::vector{tree, ground}));
  EXPECT_EQ(PickNodes(camera, At(0.2f, 0.2f)), std::vector{ground});
  EXPECT_TRUE(PickNodes(camera, At(0.6f, 0.6f)).empty());
  sprite->SetFlipX(true);
  EXPECT_EQ(PickNodes(camera, At(0.2f, 0.2f)), (std::vector{tree, ground}));
}

TEST_F(PointerTest, AHeldKeyGoesDownOnceButKeepsTyping) {
  const auto press = [&](const char* name) {
    Screen::Events().Invoke({.kind = WindowEvent::Kind::KeyDown, .text = name});
    runtime.Step();
  };
  press("Escape");
  EXPECT_TRUE(Input::KeyWentDown(Key::Escape));
  press("Left Ctrl");
  press("V");
  press("V");
  EXPECT_FALSE(Input::KeyWentDown(Key::V));
  ASSERT_EQ(Input::Keystrokes().size(), 1u);
  EXPECT_EQ(Input::Keystrokes()[0].key, Key::V);
  EXPECT_TRUE(Input::Keystrokes()[0].control);
}

}  // namespace
}  // namespace engine
