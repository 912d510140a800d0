#pragma once

#include <vector>

#include "battle/battle_fighter.h"
#include "battle/skills/skill_animation.h"
#include "core/prelude.h"
#include "core/singleton.h"
#include "engine/base/ordered_map.h"

namespace engine {
class Camera;
}

namespace thornvale {

struct SkillVO;

// Keeps at most one playing skill for each fighter and the effects that its events left, pauses
// the others while one darkens the scene, and ends them when a fighter falls or a battle is left.
class SkillAnimationController : public SkillAnimationListener,
                                 public Singleton<SkillAnimationController> {
 public:
  using Fighters = BattleFighters;

  void PlaySkillTimeLine(const Ref<SkillVO>& skillvo, Handle<BattleFighter> source,
                         const Fighters& targets);
  // Stops the player at once and takes away what it made, with no ending.
  void skillAnimationClear(Handle<SkillAnimation> player);
  void removeSkillEffectByKey(const Handle<SkillAnimation>& player);
  void saveSkillEffectGameObject(const Handle<SkillAnimation>& player, Handle<Node> effect);
  void PauseSkillEffectExcept(const Handle<SkillAnimation>& player, bool pause);
  // Whether the fighter's skill plays; the callback, if given, then waits for its end.
  bool IsPlaySkillTimeLine(const Handle<BattleFighter>& fighter, Callback<> callback = {});
  void InterruptSkillTimeLineByPlayer(const Handle<BattleFighter>& fighter, bool isDeath);
  // Every player that left effects, as a battle is left.
  void ClearAllSkillAnimation();
  // The running player of the fighter, if any.
  Handle<SkillAnimation> PlayerOf(const Handle<BattleFighter>& fighter) const;
  // Forgets the fighter's object once its cast has torn itself down.
  void ForgetObject(const Handle<BattleFighter>& fighter, const Handle<Node>& object);

  void onPlayEnd() override {}
  void onHpChanged() override {}

 private:
  static void Unload(const std::string& path);

  OrderedMap<Handle<BattleFighter>, Handle<Node>> skillAnimationList;
  OrderedMap<Handle<SkillAnimation>, std::vector<Handle<Node>>> skillEffectGameObjectListDic;
};

// Puts a node, and if asked all below it, on a render layer.
class SkillTools {
 public:
  static void setLayer(const Handle<Node>& object, int layer, bool useToAllTheChildren);
  // What the source camera draws and the background it clears to; engine cameras have no clear
  // flags of their own.
  static void copyCameraProperties(const Handle<Camera>& target, const Handle<Camera>& source);
};

}  // namespace thornvale
