#pragma once

#include "battle/skills/skill_time_line_event_handler.h"
#include "ui/layer_bases.h"

namespace thornvale {

class SkillAnimation;
class SkillTimeLinesEditor;

// The developers' authoring scene of skill timelines, opened from the test buttons: two heroes of
// the boss battles face a monster, each casts one of its skills, and the timeline editor watches
// the three casts and replays them.
class SkillTimeLinesEditorView : public BasePopup {
 public:
  const Handle<SkillTimeLinesEditor>& Editor() const { return _editor; }

 protected:
  void InitUI() override {}
  void onOpen(const Payload& arg) override;
  void onClose() override;

 private:
  Handle<McAvatar> PlaceFighter(const char* role, Vec2 at);
  Handle<SkillAnimation> Cast(const char* skill, Handle<McAvatar> caster, Avatars mine,
                              Avatars others);

  Handle<SkillTimeLinesEditor> _editor;
  float _timeScaleBefore = 1;
};

}  // namespace thornvale
