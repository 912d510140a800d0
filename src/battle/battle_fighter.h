#pragma once

#include <string>
#include <vector>

#include "battle/boss/boss_battle_util.h"
#include "battle/player_state.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class McAvatar;
class PlayerData;
struct SkillVO;

// A fighter on a battlefield as its skills' timelines see it, whether of a wave battle or of a
// boss battle: its numbers, its figure, its side, and what a cast tells it.
class BattleFighter : public Component {
 public:
  // A blow of that size, or a heal when negative, with its number.
  virtual void OnHurt(float valueNum, Battle_NumAnimationType numAnimationType,
                      FlyHpTextEffect flyhptext) = 0;
  // The change of hit points that a hit of the attacker's skill brings this fighter: negative for
  // a blow, 0 for none.
  virtual int TakeChangeFrom(const BattleFighter& attacker, const SkillVO* skill) = 0;
  // Rolls slot `index` of the buffs of the skill being played and buffs those it reaches; their
  // figures.
  virtual std::vector<Handle<McAvatar>> BuffTarget(int index) = 0;
  // When a skill's timeline has torn itself down, and when it has ended.
  virtual void SkillAnimationPlayComplete() {}
  virtual void onfinish() = 0;
  virtual bool IsSameCamp() const = 0;
  // Whether a hit of the attacker's cast brings this fighter a change to show.
  virtual bool IsStruckBy(const BattleFighter& attacker) const { return true; }

  Ref<PlayerData> m_playerData;
  Handle<McAvatar> m_mcAvatar;
  std::string m_camp;
  int Cid = 0;
  // The fighter's unit in the battle's report, by which its blows were recorded.
  std::string tempSid;
  PlayerState State = PlayerState::IDLE;
  bool IsDead = false;
};

using BattleFighters = std::vector<Handle<BattleFighter>>;

template <class T>
BattleFighters AsBattleFighters(const std::vector<Handle<T>>& fighters) {
  return {fighters.begin(), fighters.end()};
}

}  // namespace thornvale
