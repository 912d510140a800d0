#pragma once

#include <map>
#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The look of a number: its template under Prefab/UI/BattleUInew/.
ENGINE_ENUM(Battle_NumAnimationType, BattleHpNum_Physic = 0, BattleHpNum_AddHp = 1,
            BattleHpNum_Stunt = 2, BattleHpNum_TP = 3, BattleHpNum_Stunt_dd = 4,
            BattleHpNum_Physic_wd = 5, BattleHpNum_Total = 6);
// How a number moves beyond its template's own rise.
ENGINE_ENUM(FlyHpTextEffect, NONE = 0, RandomPosEffect = 1, BubbleSortEffect = 2,
            RandomRotateEffect = 3);

// The damage and heal numbers over fighters, and two questions about bosses.
class BossBattleUtil {
 public:
  static constexpr float BubbleSortEffectUp = 50;
  static constexpr float RandomPosEffectMinX = -20;
  static constexpr float RandomPosEffectMaxX = 20;
  static constexpr float RandomPosEffectMinY = 0;
  static constexpr float RandomPosEffectMaxY = 150;
  static constexpr float RandomRotationMinZ = -40;
  static constexpr float RandomRotationMaxZ = 40;
  static constexpr float RandomRotationFlyY = 100;
  static constexpr float RandomRotationFlyYTime = 0.6f;

  // Shows the value over the fighter at that place of the number layer, and gives the number.
  static Handle<Node> HpAnim(float valueNum, Handle<Node> fighter, Vec3 locPos,
                             Battle_NumAnimationType numAnimationType,
                             FlyHpTextEffect flyTextEffect);
  static bool IsBoss(int cid);
  // Whether the boss's opening comic is still to be seen, and which it is.
  static bool HasTimeLine(int bossId, int& timeLineId);
  // Remembers that the boss's opening has been seen.
  static void SaveChallenged(int bossId);

 private:
  static Handle<Node> NumberLayer();
  static void HPTextEffect(const Handle<Node>& number, const Handle<Node>& fighter,
                           FlyHpTextEffect effect);
};

}  // namespace thornvale
