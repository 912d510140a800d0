#pragma once

#include <vector>

#include "battle/skills/skill_animation.h"
#include "core/prelude.h"
#include "engine/widgets/debug_gui.h"

namespace thornvale {

// Previews skill timelines outside a battle, in a developer's authoring scene: it keeps the
// players it watches from tearing themselves down at their end, shows how far each has played
// over a debug overlay, lets the developer change the time scale and replays them all from the
// start on its button or the Q key.
class SkillTimeLinesEditor : public Component {
 public:
  static constexpr char kSpeedEvent[] = "ChangeSpeedEvent";
  static constexpr char kReplayText[] = "Replay_快捷键Q";

  std::vector<Handle<SkillAnimation>> skillAnimationList;
  // The overlay it draws on; one on its own node if none is given.
  Handle<engine::DebugGui> gui;

  void Fields(auto& visit) {
    visit("skillAnimationList", skillAnimationList);
    visit("gui", gui);
  }

  // Restarts every watched player from the beginning, those still running too.
  void Replay();
  // Whether a speed change in one of the timelines would undo what the slider sets.
  bool AnyChangesSpeed() const;

 protected:
  void Start() override;
  void Update() override;

 private:
  // It listens to the players it watches, and needs to hear nothing from them.
  struct Listener : SkillAnimationListener {
    void onPlayEnd() override {}
    void onHpChanged() override {}
  };

  void OnGui();
  void ShowProgress(const SkillAnimation& player, int n);
  void ShowTimeScale(SkillAnimation& first);

  Ref<Listener> _listener = MakeRef<Listener>();
};

}  // namespace thornvale
