#include "battle/skills/skill_time_lines_editor.h"
#include "engine/base/clock.h"
#include "tests/support/journey.h"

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
  player.PressKey(Key::Q);
  for (const auto& cast : casts) EXPECT_LT(cast->m_deltaTime, 0.3f);
  player.Wait(0.4);
  player.Shot("the skills replayed");
  player.Wait(1);
  player.Tap("SkillTimeLinesEditorView/Overlay/Horizontal/Button");
  for (const auto& cast : casts) EXPECT_LT(cast->m_deltaTime, 0.3f) << "and so does Replay";

  player.Tap("SkillTimeLinesEditorView/closeBtn");
  player.WaitUntilGone("SkillTimeLinesEditorView");
  EXPECT_EQ(player.Count("bramble"), 0);
  EXPECT_EQ(Clock::TimeScale(), 1);
}

}  // namespace
}  // namespace thornvale
