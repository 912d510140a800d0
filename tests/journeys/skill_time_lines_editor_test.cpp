/*
 * Drives the skill timeline preview scene through its on-screen controls and checks the casts it
 * plays. Both tests start from the same fixture, which enters the island as a developer and opens
 * the scene from the test buttons. The first follows one set of cast handles through playing,
 * ending and two replays, then closes the scene by its button; the second leaves by the back key.
 * Both end by checking that no "bramble" node remains and that the clock runs at normal speed.
 */
#include "battle/skills/skill_time_lines_editor.h"
#include "engine/base/clock.h"
#include "engine/widgets/canvas.h"
#include "tests/support/back_steps.h"
#include "tests/support/journey.h"
#include "tests/support/screen_search.h"

namespace thornvale {
namespace {

// A developer previews skill timelines in their authoring scene, opened from the test buttons.
class SkillTimelinesJourney : public Journey {
 protected:
  void SetUp() override {
    player.settings = "[main]\ndeveloper = true\n";
    server.ListAsDeveloper();
    player.EnterIsland();
    player.Tap("left_up/EmBtn");
    player.Tap("SkillTimelinesBtn");
    player.WaitFor("SkillTimeLinesEditorView/Overlay");
  }
  // Gives an empty list when the overlay has no editor component, so the caller's size check fails
  // instead of a null handle being read.
  std::vector<Handle<SkillAnimation>> Casts() {
    const auto editor =
        player.Find("SkillTimeLinesEditorView/Overlay")->Get<SkillTimeLinesEditor>();
    return editor ? editor->skillAnimationList : std::vector<Handle<SkillAnimation>>();
  }
};

TEST_F(SkillTimelinesJourney, ThreeCastsPlayOnAndQReplaysThemAll) {
  player.Wait(0.6);
  player.Shot("the skills mid-cast");
  const auto casts = Casts();
  ASSERT_EQ(casts.size(), 3u);
  for (const auto& cast : casts) {
    ASSERT_TRUE(cast && cast->m_SkillTimeLine);
    EXPECT_GT(cast->m_deltaTime, 0.3f);
  }
  EXPECT_TRUE(player.SeesText("Replay_快捷键Q"));
  EXPECT_TRUE(player.SeesText("time scale:1.000"));

  player.Wait(1.5);
  for (const auto& cast : casts) {
    ASSERT_TRUE(cast) << "a watched cast outlives its end";
    EXPECT_GT(cast->getProgress(), 1);
  }
  player.Shot("the skills played out");
  // Each cast's seconds over its own bar, none printed over another.
  std::vector<Handle<Node>> labels = screen_search::FindAll("SkillTimeLinesEditorView/Label");
  // The time scale's label matches the same path, so it is dropped by its text; a label without
  // text counts as "" and stays.
  std::erase_if(labels, [](const Handle<Node>& label) {
    return screen_search::TextOf(label).value_or("").starts_with("time scale");
  });
  const std::vector<Handle<Node>> bars = screen_search::FindAll("SkillTimeLinesEditorView/Slider");
  ASSERT_EQ(labels.size(), 3u);
  ASSERT_EQ(bars.size(), 4u);
  // Compares each pair once within its own group: 3 pairs of labels and 6 of bars, never a label
  // with a bar.
  for (const auto& group : {labels, bars}) {
    for (size_t a = 0; a < group.size(); ++a)
      for (size_t b = a + 1; b < group.size(); ++b)
        EXPECT_FALSE(ScreenRect(group[a]).Overlaps(ScreenRect(group[b]))) << a << " over " << b;
  }
  player.PressKey(Key::Q);
  for (const auto& cast : casts) EXPECT_LT(cast->m_deltaTime, 0.3f);
  player.Wait(0.4);
  player.Shot("the skills replayed");
  // With the 0.4 seconds above, this carries the casts well past 0.3, so the check after the tap
  // can't pass on Q's rewind alone.
  player.Wait(1);
  player.Tap("SkillTimeLinesEditorView/Overlay/Horizontal/Button");
  for (const auto& cast : casts) EXPECT_LT(cast->m_deltaTime, 0.3f) << "and so does Replay";

  player.Tap("SkillTimeLinesEditorView/closeBtn");
  player.WaitUntilGone("SkillTimeLinesEditorView");
  EXPECT_EQ(player.Count("bramble"), 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

// The scene opened over the test buttons, and one press of the back key returns to them.
TEST_F(SkillTimelinesJourney, TheBackKeyLeavesTheSceneForTheTestButtons) {
  player.Wait(0.6);
  back_steps::ShutInTurn(player, "SkillTimeLinesEditorView", "TestView", 0.5);
  EXPECT_EQ(player.Count("bramble"), 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
  EXPECT_TRUE(player.Sees("hud_main"));
}

}  // namespace
}  // namespace thornvale
