#pragma once

#include <string>
#include <vector>

#include "battle/battle_fighter.h"
#include "battle/boss/boss_battle_util.h"
#include "battle/skills/skill_time_line_event_handler.h"
#include "core/prelude.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/node.h"

namespace thornvale {

class McAvatar;
class SkillTimeLine;
struct BuildSkillVO;
struct SkillVO;

// Told when a skill's timeline ends and when a hit of it lands.
class SkillAnimationListener : public RefCounted {
 public:
  virtual void onPlayEnd() = 0;
  virtual void onHpChanged() = 0;
};

// Plays one cast of a skill: each frame it moves its clock on by the scaled frame time, fires the
// events that have come due through their handlers, and once the clock has passed the timeline's
// length it ends the cast, tells the fighters and tears itself down.
class SkillAnimation : public Component {
 public:
  using Fighters = BattleFighters;
  static constexpr int kNoHpChange = -12345678;

  // While set, every player but those of a close-up stands still.
  static bool& isFeaturePause();

  bool isEditor = false;
  bool isFeature = false;
  Handle<McAvatar> m_source;
  Handle<McAvatar> m_featureSource;
  Avatars m_targets;
  // Given only where a player is set up by hand, outside a battle.
  Avatars myAvatars;
  Avatars OtherAvatars;
  Handle<SkillTimeLine> m_SkillTimeLine;
  bool m_autoPlay = false;
  float m_timeScale = 1;
  float m_deltaTime = 0;
  int m_currentEventIndex = -1;
  bool m_onPlay = false;
  bool isPause = false;
  std::vector<int> m_hpChangeInfo;
  int m_currentHpIndex = 0;
  Handle<BattleFighter> sourcePlayerController;
  Fighters targetPlayerController;
  Ref<SkillVO> skillvo;
  Vec3 buildRangeSkillPos{0, 0, 0};
  Ref<BuildSkillVO> buildSkillVO;
  Vec3 petAppearPoint{0, 0, 0};
  std::string skillTimeLineAssetPath;
  std::vector<Callback<>> deathCallbackList;

  void play();
  void setSource(Handle<McAvatar> source) { m_source = std::move(source); }
  void setTarget(Avatars targets) { m_targets = std::move(targets); }
  void SetSkillvo(Ref<SkillVO> skill) { skillvo = std::move(skill); }
  void setSourcePlayerController(Handle<BattleFighter> fighter) {
    sourcePlayerController = std::move(fighter);
  }
  void setTargetPlayerController(Fighters fighters) {
    targetPlayerController = std::move(fighters);
  }
  void setHpChangeInfo(std::vector<int> changes) { m_hpChangeInfo = std::move(changes); }
  void setSkillTimeLine(Handle<SkillTimeLine> timeLine) { m_SkillTimeLine = std::move(timeLine); }
  void setSkillTimeLineAssetPath(std::string path) { skillTimeLineAssetPath = std::move(path); }

  void addListener(Ref<SkillAnimationListener> listener);
  void removeListener(const Ref<SkillAnimationListener>& listener);
  std::vector<Ref<SkillAnimationListener>> getAllListeners() const { return m_listeners; }

  // The clock over the length; past 1 after the end.
  float getProgress() const;
  int getCurrentHpChangeInfo() const;
  void onHpChanged();
  // The report's blow of this cast on each target still there, or its heal.
  void CommonToHurt(Battle_NumAnimationType numanimation);
  void CommonToAddHp(Battle_NumAnimationType numanimation);
  // Lets every fighter's animator run at its own speed again.
  void revertAnimatorAndSpeed();
  // The time scale that a speed event of this cast set is given back at its end.
  void NoteSpeedChanged() { _changedSpeed = true; }
  // What an event changed of the scene, given back after that many seconds of the game's clock,
  // or as the cast goes if that comes first; never only when the clock is not enough.
  void Undo(Callback<> undo, float seconds);
  void UndoAtTheEnd(Callback<> undo) { _undos.push_back(std::move(undo)); }
  void resetToPreCullingMask();
  // The figures here carry no blade trail to show or hide.
  void ShowTrail() {}
  void DisTrail() {}
  void restToMainCamera() {}
  // Tears the cast down without its ending: the handlers' clears, its bundle and its object.
  void clear();
  // Fires the events one after another, each its own time after the one before.
  Task<> playSkillTimeLine(int index);

 private:
  void Start() override;
  void Update() override;
  // A cast cleared before its end still gives back what it changed, and lets the falls that
  // waited for it go on.
  void OnDestroy() override;
  bool FireDueEvents();
  void EndPlay();
  // A cast cut short, as when its target falls, gives the pace back all the same.
  void GiveBackSpeed();
  void RunDeathCallbacks();
  void ReturnCaster();
  int HealOf(const Handle<BattleFighter>& target) const;

  std::vector<Ref<SkillAnimationListener>> m_listeners;
  std::vector<Callback<>> _undos;  // Emptied as each is run.
  bool _changedSpeed = false;
};

}  // namespace thornvale
