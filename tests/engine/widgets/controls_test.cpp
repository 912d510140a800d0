/*
 * Drives buttons, tabs, sliders, text fields and a dropdown with simulated pointer, key and text
 * input, and checks the values and events that come out. Tests build their widgets from markup,
 * inject input and let the runtime step before they read a result. Several gather what the
 * callbacks report in one list on the fixture, so that a single comparison covers which events
 * came, how often and in what order.
 */
#include <functional>

#include "engine/widgets/dropdown.h"
#include "engine/widgets/hooks.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

class ControlTest : public WidgetTest {
 protected:
  // The whole string goes in at once, so all its characters arrive in the same frame.
  void Type(std::string_view text) {
    Input::InjectText(text);
    runtime.Step();
  }
  // Down and up get a frame each, so the key is seen held and is released again before the next
  // press.
  void Press(Key key) {
    for (bool down : {true, false}) {
      Input::InjectKey(key, down);
      runtime.Step();
    }
  }

  std::vector<std::string> heard;
};

TEST_F(ControlTest, AButtonClicksOnlyWhenInteractableAndMayDestroyItself) {
  const auto group = Show(R"(<CanvasGroup><Button text="Go" sound="pop"/></CanvasGroup>)");
  const auto button = group->Find<Button>("Button");
  WidgetHooks::Current().playSound = {kNoOwner, [&](const std::string& s) { heard.push_back(s); }};
  // Destroys the button from inside its own click. The group's handle then tests false, which is
  // how the checks below tell whether a click came.
  button->onClick.Add({kNoOwner, [group] { group->DestroyNow(); }});

  // The button's own flag and the group's are switched off one at a time, so each is shown to stop
  // the click by itself.
  button->interactable = false;
  Tap(button->GetNode());
  button->interactable = true;
  group->Get<CanvasGroup>()->interactable = false;
  Tap(button->GetNode());
  group->Get<CanvasGroup>()->interactable = true;
  // Nor does a press made while it was off, though it comes on before the release.
  button->interactable = false;
  const Vec2 middle = ScreenRect(button->GetNode()).center();
  Input::InjectDown(middle);
  runtime.Step();
  button->interactable = true;
  Input::InjectUp(middle);
  runtime.StepFrames(2);
  EXPECT_TRUE(group);
  Tap(button->GetNode());
  EXPECT_FALSE(group);
  // A single sound: the refused taps were silent too.
  EXPECT_THAT(heard, ElementsAre("pop"));
}

// A button switched off is drawn grey, with all that is on it; one held still for a while keeps
// its colours. Neither takes a click.
TEST_F(ControlTest, AButtonOffIsGreyButOneHeldStillKeepsItsColours) {
  // The button's own picture is fully transparent, so the colour at the centre comes from Mark,
  // and its turning grey shows that the effect reaches the children.
  const auto node = Show(R"(<Image size="400 400" color="#00000000" with="Button">
                              <Image name="Mark" sprite="🟥" size="200 200"/>
                            </Image>)");
  const auto button = node->Get<Button>();
  int clicks = 0;
  button->onClick.Add({kNoOwner, [&] { ++clicks; }});
  // Largest channel minus smallest: near 0 for a grey, 255 for pure red. Given a braced list,
  // std::minmax returns copies, so both values outlive the list.
  const auto spread = [this] {
    const Pixel pixel = PixelAt({0, 0});
    const auto [least, most] = std::minmax({pixel.r, pixel.g, pixel.b});
    return most - least;
  };
  EXPECT_GT(spread(), 100);
  button->interactable = false;
  runtime.Step();
  EXPECT_LE(spread(), 2);
  // Set while interactable is still false: it brings the colours back but not the clicks.
  button->heldStill = true;
  runtime.Step();
  EXPECT_GT(spread(), 100);
  Tap(node);
  EXPECT_EQ(clicks, 0);
}

// A mouse that clicks the moment it arrives hands its move, press and release over in one frame,
// and one resting on the button its press and release alone: each is a click on the button, and a
// view's button laid over another takes the click alone.
TEST_F(ControlTest, AnInstantClickFromTheWindowClicksTheButtonUnderIt) {
  const auto row = Show(R"(<Node><Button name="Build" size="136 136" pos="600 -400"/></Node>)");
  std::vector<std::string> clicked;
  const auto count = [&](Handle<Node> root, const char* name) {
    root->Find<Button>(name)->onClick.Add(
        {kNoOwner, [&clicked, name] { clicked.push_back(name); }});
  };
  count(row, "Build");
  const Vec2 middle = ScreenRect(row->Find("Build")).center();
  // Hands the events over as the window would, with no step between them, so that they all fall in
  // one frame; the wait then runs the frames that deal with them.
  const auto click = [&](bool arrives) {
    const auto send = [&](WindowEvent::Kind kind) {
      Screen::Events().Invoke({.kind = kind, .position = middle});
    };
    if (arrives) send(WindowEvent::Kind::PointerMove);
    send(WindowEvent::Kind::PointerDown);
    send(WindowEvent::Kind::PointerUp);
    Wait(0.5f);
  };
  // Leaves the pointer to the left of the button, so the first click has to bring its own move,
  // while the second finds the pointer already there.
  Input::InjectMove(middle - Vec2(300, 0));
  runtime.Step();
  click(true);
  click(false);
  EXPECT_THAT(clicked, ElementsAre("Build", "Build"));

  // Centred on the same point as Build and larger, so it covers Build completely.
  const auto view = Show(R"(<Node><Button name="Close" size="300 300" pos="600 -400"/></Node>)");
  count(view, "Close");
  click(true);
  EXPECT_THAT(clicked, ElementsAre("Build", "Build", "Close"));
}

TEST_F(ControlTest, TabsExcludeEachOther) {
  const auto tabs = Show(R"(<Tabs><Tab name="A" on="true"/><Tab name="B"/></Tabs>)");
  for (std::string name : {"A", "B"}) {
    tabs->Find<Toggle>(name)->onValueChanged.Add(
        {kNoOwner, [this, name](bool on) { heard.push_back(name + (on ? "+" : "-")); }});
  }
  Tap(tabs->Find("B"));
  // Tapping the tab that is already on changes nothing, so only the first tap is heard, with A
  // going off before B reports on.
  Tap(tabs->Find("B"));
  EXPECT_THAT(heard, ElementsAre("A-", "B+"));
  EXPECT_FALSE(tabs->Find("A/On")->ActiveSelf());
  EXPECT_TRUE(tabs->Find("B/On")->ActiveSelf());

  // No callback runs, yet the group's active toggle still moves to A.
  tabs->Find<Toggle>("A")->SetOnSilently(true);
  EXPECT_EQ(heard.size(), 2u);
  EXPECT_EQ(tabs->Get<ToggleGroup>()->ActiveToggle(), tabs->Find<Toggle>("A"));
}

TEST_F(ControlTest, ASliderFollowsTheFingerWithinItsRange) {
  const auto node = Show(R"(<Slider size="460 64" min="1" max="9" wholeNumbers="true"/>)");
  Drag(node, {52, 0});
  // 7 is three quarters of the way from 1 to 9, (7 - 1) / 8, so the handle stands right of the
  // middle.
  EXPECT_EQ(node->Get<Slider>()->Value(), 7);
  EXPECT_FLOAT_EQ(node->Find("Travel/Handle")->LocalPosition().x, 100);
  // Far enough to run past the left end, where the value stops at the minimum.
  Drag(node, {-400, 0});
  EXPECT_EQ(node->Get<Slider>()->Value(), 1);
}

TEST_F(ControlTest, ARangeSliderCoversItsSpanAndKeepsItsEndsInOrder) {
  const auto node = Show(R"(<Node size="1000 40" with="RangeSlider" fillRect="FillArea/Fill"
                                  highHandleRect="HandleSlideArea/Handle2">
                              <Node name="FillArea" anchor="stretch"><Image name="Fill"/></Node>
                              <Node name="HandleSlideArea" anchor="stretch"><Node name="Handle2"/></Node>
                            </Node>)");
  const auto range = node->Get<RangeSlider>();
  // The high end goes first, because a low value cannot pass the high one and would be held to
  // whatever that was at the start.
  range->SetHighValue(0.671f);
  range->SetLowValue(0.267f);
  const auto fill = node->Find("FillArea/Fill");
  // The fill is placed by its anchors, so the two values appear directly as fractions of the
  // area's width.
  EXPECT_FLOAT_EQ(fill->AnchorMin().x, 0.267f);
  EXPECT_FLOAT_EQ(fill->AnchorMax().x, 0.671f);
  EXPECT_FLOAT_EQ(node->Find("HandleSlideArea/Handle2")->AnchorMin().x, 0.671f);
  range->SetLowValue(0.9f);
  EXPECT_FLOAT_EQ(range->LowValue(), 0.671f);
  // Both ends now stand at 0.671, so the high one stops at the low one and not at the bottom of
  // the range.
  range->SetHighValue(-1);
  EXPECT_FLOAT_EQ(range->HighValue(), 0.671f);
}

TEST_F(ControlTest, AFieldIsEditedFromATapUntilReturn) {
  const auto node = Show(R"(<Input hint="Name" limit="4"/>)");
  const auto field = node->Get<InputField>();
  field->onEndEdit.Add({kNoOwner, [&](const std::string& text) { heard.push_back(text); }});
  Type("ignored");
  Tap(node);
  // The limit counts characters, not bytes: the two Chinese ones take six bytes in UTF-8, yet a
  // and b still fit and only c is dropped. Left then puts the caret before b, Backspace removes a,
  // and X takes its place.
  Type("农场abc");
  EXPECT_FALSE(node->Find<Text>("Placeholder")->Enabled());
  Press(Key::Left);
  Press(Key::Backspace);
  Type("X");
  Press(Key::Return);
  Type("late");
  EXPECT_THAT(heard, ElementsAre("农场Xb"));
  EXPECT_EQ(node->Find<Text>("Text")->GetText(), "农场Xb");
}

// Ctrl+A marks the whole text: a letter typed, Backspace or Delete replaces it, a caret key ends
// the mark at its end, and the Ctrl let go keeps it.
TEST_F(ControlTest, AFieldsTextMarkedWithCtrlAIsReplacedByWhatComesNext) {
  const auto node = Show(R"(<Input size="400 76"/>)");
  const auto field = node->Get<InputField>();
  // What is done to the marked text, then the text and the caret position it should leave.
  const std::tuple<std::function<void()>, const char*, int> cases[] = {
      {[&] { Type("Moss"); }, "Moss", 4},    {[&] { Press(Key::Backspace); }, "", 0},
      {[&] { Press(Key::Delete); }, "", 0},  {[&] { Press(Key::Home); }, "Wren", 0},
      {[&] { Press(Key::End); }, "Wren", 4},
  };
  for (const auto& [next, text, caret] : cases) {
    field->SetText("Wren");
    Tap(node);
    Input::InjectKey(Key::LeftControl, true);
    // Ctrl gets its own frame first, so that it is already held when A arrives.
    runtime.Step();
    Press(Key::A);
    Input::InjectKey(Key::LeftControl, false);
    runtime.Step();
    EXPECT_EQ(field->GetText(), "Wren");
    const auto mark = node->Find("Text/Selection");
    ASSERT_TRUE(mark && mark->ActiveInTree());
    // As wide as the laid-out text, so the mark covers all of it.
    EXPECT_NEAR(Placement(mark).width, field->textComponent->Layout().size.x, 2);
    next();
    EXPECT_EQ(field->GetText(), text);
    EXPECT_EQ(field->CaretPosition(), caret);
    EXPECT_FALSE(mark->ActiveInTree());
    // Ends the edit, so that the next case starts from a fresh tap.
    Press(Key::Return);
  }
}

TEST_F(ControlTest, AFieldFiltersMasksAndSlides) {
  const auto node = Show(R"(<Input size="200 76"/>)");
  const auto field = node->Get<InputField>();
  // From the text set below, an integer keeps the leading minus and the digits, a decimal also the
  // first point, and a password shows one dot for each of the nine characters.
  const std::pair<InputKind, const char*> cases[] = {{InputKind::integer, "-1253"},
                                                     {InputKind::decimal, "-12.53"},
                                                     {InputKind::password, "•••••••••"}};
  for (const auto& [kind, shown] : cases) {
    field->kind = kind;
    field->SetText("-1a2.5.-3");
    EXPECT_EQ(field->textComponent->GetText(), shown);
  }
  field->kind = InputKind::text;
  field->SetText("a very long name for an island");
  field->Focus();
  // Too long for the field, the text is shown from its end, where the caret is, and only as much
  // of it as fits.
  EXPECT_THAT(field->textComponent->GetText(), testing::EndsWith("island"));
  EXPECT_TRUE(field->textComponent->Layout().fits);
  const auto caret = node->Find("Text/Caret");
  EXPECT_TRUE(caret->ActiveInTree());
  EXPECT_NEAR(Placement(caret).center().x, field->textComponent->Layout().size.x, 1);
}

TEST_F(ControlTest, ADropdownUnfoldsOverWhatFollowsIt) {
  const auto column =
      Show(R"(<Column><Dropdown options="a;b;c"/><Image size="400 400"/></Column>)");
  const auto node = column->Find("Dropdown");
  Tap(node);
  // Options count from zero, so Option2 is the third, "c". The tap also has to reach it in front
  // of the picture that comes next in the column.
  Tap(node->FindDeep("Option2"));
  EXPECT_EQ(node->Get<Dropdown>()->Value(), 2);
  EXPECT_EQ(node->Find<Text>("Label")->GetText(), "c");
  Tap(node);
  // A tap away from the open list folds it.
  TapAt({5, 5});
  EXPECT_FALSE(node->Find("Options")->ActiveSelf());
}

}  // namespace
}  // namespace engine
