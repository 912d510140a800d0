/*
 * Checks an immediate-mode overlay through the nodes it leaves behind. A test sets a function that
 * names its widgets, and the fixture runs it from the overlay's onPass event as frames are
 * stepped. Results come back two ways: return values land in the test's locals, and the widgets
 * are read as child nodes in the order the function names them.
 */
#include "engine/widgets/debug_gui.h"

#include <functional>

#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace engine {
namespace {

// An overlay over the whole canvas whose pass is what each test gives it.
class DebugGuiTest : public WidgetTest {
 protected:
  // The handler is added once and looks up the pass member at each run, so a test can set it
  // afterwards; while it is empty, the run is skipped.
  void SetUp() override {
    gui = Show(R"(<DebugGui anchor="stretch"/>)")->Get<DebugGui>();
    gui->onPass.Add({kNoOwner, [this] {
                       if (pass) pass(*gui);
                     }});
  }
  // An index past the last child gives an empty handle.
  Handle<Node> Item(int index) const {
    const auto& children = gui->GetNode()->Children();
    return index < std::ssize(children) ? children[index] : Handle<Node>();
  }

  Handle<DebugGui> gui;
  std::function<void(DebugGui&)> pass;
};

TEST_F(DebugGuiTest, PlacesEachBoxFromTheTopLeftOfTheScreen) {
  pass = [](DebugGui& gui) {
    const Vec2 screen = gui.ScreenSize();
    // Boxes count y down from the top, while Placement counts up from the bottom: this top is 1080
    // - 120 = 960, so the lower edge stands at 1080 - 960 - 40 = 80.
    gui.Label({100, screen.y - 120, 100, 40}, "0.250", DebugGui::Centred(35, kBlack));
    gui.Slider({100, screen.y - 40, 300, 20}, 0.5f, 0, 1);
    gui.Button({screen.x - 240, 20, 200, 80}, "Again");
  };
  runtime.StepFrames(2);
  EXPECT_EQ(gui->ScreenSize(), Vec2(1920, 1080));
  const Rect placed[] = {{100, 80, 100, 40}, {100, 20, 300, 20}, {1680, 980, 200, 80}};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Placement(Item(i)), placed[i]) << Item(i)->name;
  const auto label = Item(0)->Get<Text>();
  EXPECT_EQ(label->GetText(), "0.250");
  EXPECT_EQ(label->FontSize(), 35);
  EXPECT_EQ(label->color, kBlack);
  EXPECT_EQ(Item(2)->Find<Text>("Text")->GetText(), "Again");
}

TEST_F(DebugGuiTest, ASliderShowsItsValueUntilTheDeveloperMovesItAndAButtonTellsOneTap) {
  float value = 0.2f;
  int presses = 0;
  pass = [&](DebugGui& gui) {
    // The result goes back into the variable it came from, so a value set by a tap is what the
    // next pass gives.
    value = gui.Slider({0, 0, 800, 40}, value, 0.1f, 5);
    if (gui.Button({0, 100, 200, 80}, "Go")) ++presses;
  };
  runtime.StepFrames(2);
  const auto slider = Item(0)->Get<Slider>();
  EXPECT_FLOAT_EQ(slider->Value(), 0.2f);
  value = 3;
  runtime.Step();
  EXPECT_FLOAT_EQ(slider->Value(), 3) << "a new value given is shown";

  TapAt(ScreenRect(Item(0)).center());
  EXPECT_NEAR(value, 2.55f, 0.1f) << "the middle of 0.1 to 5";
  runtime.StepFrames(3);
  EXPECT_NEAR(value, 2.55f, 0.1f) << "kept once the pass has taken it";

  Tap(Item(1));
  EXPECT_EQ(presses, 1);
  // A button that went on answering true would add a press with each further pass.
  runtime.StepFrames(3);
  EXPECT_EQ(presses, 1) << "one tap is one press";
}

TEST_F(DebugGuiTest, WhatAPassNoLongerNamesIsHiddenAndGroupsHoldTheirWidgets) {
  bool second = true;
  pass = [&](DebugGui& gui) {
    gui.BeginHorizontal();
    gui.Label({0, 0, 100, 40}, "first");
    if (second) gui.Label({0, 50, 100, 40}, "second");
    gui.EndHorizontal();
    gui.Label({0, 100, 100, 40}, "outside");
  };
  // Sorted, so that the comparison does not depend on where in the tree a text stands.
  const auto shown = [this] {
    std::vector<std::string> texts;
    for (const auto& text : gui->GetNode()->GetAllInChildren<Text>()) {
      if (text->GetNode()->ActiveInTree()) texts.push_back(text->GetText());
    }
    std::ranges::sort(texts);
    return texts;
  };
  runtime.StepFrames(2);
  EXPECT_THAT(shown(), testing::ElementsAre("first", "outside", "second"));
  // Held across the change below, so the group must outlive the pass that drops one of its labels.
  const Handle<Node> group = Item(0);
  EXPECT_EQ(group->Children().size(), 2u) << "the group holds its two labels";

  second = false;
  runtime.Step();
  EXPECT_THAT(shown(), testing::ElementsAre("first", "outside"));
  EXPECT_EQ(group->GetAllInChildren<Text>().size(), 1u);
}

}  // namespace
}  // namespace engine
