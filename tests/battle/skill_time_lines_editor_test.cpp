/*
 * Drives the on-screen editor that watches skill casts, with a slider and a label for each cast,
 * another pair for the time scale and a button that replays them all. Watch lays the overlay,
 * makes the players, hands both to the editor and steps two frames, after which the widgets can be
 * looked up. A test then presses, taps or drags, steps the runtime and reads the outcome from the
 * players or the widgets. The widgets are told apart by their drawing order, so a change of that
 * order breaks the indexes used here.
 */
#include "battle/skills/skill_time_lines_editor.h"

#include "battle/skills/skill_time_line.h"
#include "engine/base/clock.h"
#include "engine/widgets/debug_gui.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "tests/engine/widgets/widget_test.h"

namespace thornvale {
namespace {

// Two casts played by hand, watched by an editor over a screen of 1920 by 1080 units. Their
// timelines hold nothing that fires within the tests.
class SkillTimeLinesEditorTest : public engine::WidgetTest {
 protected:
  void Watch(std::vector<float> lengths, bool speedEvent = false) {
    overlay = Show(R"(<DebugGui anchor="stretch"/>)");
    // Players are added to the list and not put in its place, so a test that calls this a second
    // time has to clear the list first.
    for (const float length : lengths) players.push_back(MakePlayer(length, speedEvent));
    editor = overlay->Add<SkillTimeLinesEditor>();
    editor->gui = overlay->Get<engine::DebugGui>();
    editor->skillAnimationList = players;
    runtime.StepFrames(2);
  }
  Handle<SkillAnimation> MakePlayer(float length, bool speedEvent) {
    const Handle<Node> node = Node::Create("Cast");
    const auto timeLine = node->Add<SkillTimeLine>();
    timeLine->setTotalTime(length);
    // At 100 the event lies far beyond the lengths used, so it is the event's presence on the
    // timeline that counts, not its firing.
    if (speedEvent) timeLine->addEvent({.m_eventName = "ChangeSpeedEvent", .m_time = 100});
    const auto player = node->Add<SkillAnimation>();
    player->setSkillTimeLine(timeLine);
    // The tests never start a cast themselves, so it has to start on its own.
    player->m_autoPlay = true;
    return player;
  }
  // The overlay's widgets in the order drawn.
  std::vector<Handle<Node>> Widgets() const { return overlay->Find("Horizontal")->Children(); }
  // A widget without text, such as a slider, reads as an empty string.
  static std::string TextOf(const Handle<Node>& node) {
    const auto text = node->GetInChildren<Text>();
    return text ? text->GetText() : "";
  }
  // The key is down for one frame and up for the next, so that a further call counts as a new
  // press.
  void PressQ() {
    Input::InjectKey(Key::Q, true);
    runtime.Step();
    Input::InjectKey(Key::Q, false);
    runtime.Step();
  }

  Handle<Node> overlay;
  std::vector<Handle<SkillAnimation>> players;
  Handle<SkillTimeLinesEditor> editor;
};

TEST_F(SkillTimeLinesEditorTest, ReplayRestartsEveryPlayerFromTheStartRunningOnesToo) {
  Watch({0.5f, 3});
  for (const auto& player : players) {
    EXPECT_TRUE(player->isEditor);
    EXPECT_EQ(player->getAllListeners().size(), 1u);
  }
  // Sixty frames last about a second, which is past the end of the 0.5 cast and about a third of
  // the way through the 3 one.
  runtime.StepFrames(60);
  ASSERT_GT(players[0]->getProgress(), 1) << "the short cast is over";
  ASSERT_GT(players[1]->m_deltaTime, 0.9f) << "the long one still runs";
  ASSERT_TRUE(players[0]) << "a watched cast stays at its end";

  PressQ();
  for (const auto& player : players) {
    EXPECT_LT(player->m_deltaTime, 0.1f);
    // -1 is the place before the first event, so that the whole timeline can fire again.
    EXPECT_EQ(player->m_currentEventIndex, -1);
    EXPECT_TRUE(player->m_onPlay);
  }

  runtime.StepFrames(60);
  Tap(Widgets().back());
  for (const auto& player : players) EXPECT_LT(player->m_deltaTime, 0.1f) << "and so does Replay";
  EXPECT_EQ(TextOf(Widgets().back()), SkillTimeLinesEditor::kReplayText);
}

TEST_F(SkillTimeLinesEditorTest, LabelsRideOverTheirSlidersAndTheTimeScaleSitsBelow) {
  Watch({2, 2});
  // Paused, so that the step below does not move on the clocks set by hand.
  for (const auto& player : players) player->isPause = true;
  players[0]->m_deltaTime = 0.5f;
  players[1]->m_deltaTime = 3;
  runtime.Step();
  // In units from the bottom left: each box's top lies where its row puts it from the top.
  struct Expected {
    const char* what;
    Rect placed;
    std::string text;
  };
  // A label's left edge is 100 + 1720 times the progress: 0.5 of 2 gives 530, and the end gives
  // 1820. The second cast's row lies 80 above the first. The button is 260 wide and ends at 1920,
  // the right edge of the screen.
  const Expected expected[] = {
      {"first label, a quarter on", {530, 140, 100, 40}, "0.500"},
      {"first slider", {100, 110, 1720, 20}, ""},
      {"time-scale slider", {100, 20, 100, 20}, ""},
      {"time-scale label", {220, 5, 100, 40}, "time scale:1.000"},
      {"second label, held at the end", {1820, 220, 100, 40}, "3.000"},
      {"second slider", {100, 190, 1720, 20}, ""},
      {"replay button, kept on the screen", {1660, 0, 260, 80}, "Replay_快捷键Q"},
  };
  const auto widgets = Widgets();
  ASSERT_EQ(widgets.size(), std::size(expected));
  for (size_t i = 0; i < widgets.size(); ++i) {
    EXPECT_EQ(Placement(widgets[i]), expected[i].placed) << expected[i].what;
    EXPECT_EQ(TextOf(widgets[i]), expected[i].text) << expected[i].what;
  }
  EXPECT_FLOAT_EQ(widgets[1]->Get<engine::Slider>()->Value(), 0.25f);
  // The clock stands at 3 of 2, so the slider is held at 1 while its label still tells the true
  // 3.000.
  EXPECT_FLOAT_EQ(widgets[5]->Get<engine::Slider>()->Value(), 1) << "full past the end";
  const auto label = widgets[0]->Get<Text>();
  EXPECT_EQ(label->FontSize(), 35);
  EXPECT_EQ(label->color, kBlack);
}

TEST_F(SkillTimeLinesEditorTest,
       TheTimeScaleSliderSetsTheFirstPlayerAndTheEngineUnlessASpeedEvent) {
  for (const bool speedEvent : {false, true}) {
    SCOPED_TRACE(speedEvent ? "a timeline changes speed" : "no timeline changes speed");
    // Both passes share one fixture and one engine clock, so the first pass's players and time
    // scale have to be put back before the second.
    players.clear();
    Clock::SetTimeScale(1);
    Watch({2, 2}, speedEvent);
    const Handle<Node> slider = Widgets()[2];
    Drag(slider, {0, 0});  // A press at its middle.
    runtime.StepFrames(2);
    // The slider runs from 0.1 to 5, so its middle is 2.55. With a speed event on a timeline the
    // press must leave the scale at 1.
    const float wanted = speedEvent ? 1 : (0.1f + 5) / 2;
    EXPECT_NEAR(players[0]->m_timeScale, wanted, 0.05f);
    EXPECT_NEAR(Clock::TimeScale(), wanted, 0.05f);
    EXPECT_EQ(players[1]->m_timeScale, 1) << "only the first player's is set";
    EXPECT_EQ(TextOf(Widgets()[3]), speedEvent ? "time scale:disabled" : "time scale:2.550");
    EXPECT_EQ(Placement(Widgets()[3]).width, speedEvent ? 200 : 100);
    overlay->Destroy();
    for (const auto& player : players) player->GetNode()->Destroy();
    runtime.Step();
  }
}

}  // namespace
}  // namespace thornvale
