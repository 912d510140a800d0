#include "battle/skills/skill_time_lines_editor.h"

#include <algorithm>

#include "battle/skills/skill_time_line.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "engine/widgets/debug_gui.h"

namespace thornvale {
namespace {

constexpr float kMargin = 100;
// A row holds a cast's seconds over its bar, 70 high in all: rows closer than that printed each
// cast's seconds over the next one's.
constexpr float kRowGap = 80;
constexpr float kFontSize = 35;
constexpr float kMinScale = 0.1f;
constexpr float kMaxScale = 5;

std::string Seconds(float value) { return Format("{0:0.000}", value); }

// By the bottom right corner, 240 from the right and 60 from the bottom, but drawn whole on the
// screen.
Rect ReplayBox(Vec2 screen) {
  constexpr Vec2 kSize{260, 80};
  return {std::min(screen.x - 240, screen.x - kSize.x), std::min(screen.y - 60, screen.y - kSize.y),
          kSize.x, kSize.y};
}

}  // namespace

void SkillTimeLinesEditor::Start() {
  for (const Handle<SkillAnimation>& player : skillAnimationList) {
    if (!player) continue;
    player->addListener(_listener);
    player->isEditor = true;
  }
  if (!gui) gui = GetNode()->GetOrAdd<engine::DebugGui>();
  gui->onPass.Add({this, &SkillTimeLinesEditor::OnGui});
}

void SkillTimeLinesEditor::Update() {
  if (Input::KeyWentDown(Key::Q)) Replay();
}

void SkillTimeLinesEditor::Replay() {
  for (const Handle<SkillAnimation>& player : skillAnimationList) {
    if (player) player->play();
  }
}

bool SkillTimeLinesEditor::AnyChangesSpeed() const {
  return std::ranges::any_of(skillAnimationList, [](const Handle<SkillAnimation>& player) {
    return player && player->m_SkillTimeLine &&
           std::ranges::any_of(
               player->m_SkillTimeLine->m_timeLineEvents,
               [](const SkillTimeLineEvent& event) { return event.m_eventName == kSpeedEvent; });
  });
}

void SkillTimeLinesEditor::OnGui() {
  gui->BeginHorizontal();
  int n = 0;
  for (const Handle<SkillAnimation>& player : skillAnimationList) {
    ++n;
    if (!player) continue;
    ShowProgress(*player, n);
    if (n == 1) ShowTimeScale(*player);
  }
  if (gui->Button(ReplayBox(gui->ScreenSize()), kReplayText,
                  engine::DebugGui::Centred(kFontSize, kBlack))) {
    Replay();
  }
  gui->EndHorizontal();
}

// The label rides over its slider as the clock goes; past the end it stays at the end, still
// telling the seconds played.
void SkillTimeLinesEditor::ShowProgress(const SkillAnimation& player, int n) {
  const Vec2 screen = gui->ScreenSize();
  const float progress = player.getProgress();
  const float total = player.m_SkillTimeLine ? player.m_SkillTimeLine->getTotalTime() : 0;
  const float track = screen.x - 2 * kMargin;
  const float rowY = screen.y - kRowGap * n;
  gui->Label({std::min(progress, 1.f) * track + kMargin, rowY - 100, 100, 40},
             Seconds(progress * total), engine::DebugGui::Centred(kFontSize, kBlack));
  gui->Slider({kMargin, rowY - 50, track, 20}, progress, 0, 1);
}

void SkillTimeLinesEditor::ShowTimeScale(SkillAnimation& first) {
  const Vec2 screen = gui->ScreenSize();
  const Rect slider{kMargin, screen.y - 40, 100, 20};
  if (AnyChangesSpeed()) {
    gui->Slider(slider, first.m_timeScale, kMinScale, kMaxScale);
    gui->Label({220, screen.y - 45, 200, 40}, "time scale:disabled");
    return;
  }
  first.m_timeScale = gui->Slider(slider, first.m_timeScale, kMinScale, kMaxScale);
  gui->Label({220, screen.y - 45, 100, 40}, "time scale:" + Seconds(first.m_timeScale));
  Clock::SetTimeScale(first.m_timeScale);
}

}  // namespace thornvale
