#pragma once

namespace thornvale {

// What a fighter's figure is doing, as its animations are chosen.
enum class PlayerState {
  IDLE = 0,
  MOVE = 1,
  ATTACK = 2,
  SKILL = 3,
  DEATH = 4,
  HIT = 5,
  WIN = 6,
  MOVE2 = 7,
  FlyStartState = 8,
  FlyState = 9,
  FlyEndState = 10,
  MOVE_Atk_Move = 11,
  EXPLORE_MOVE = 12,
  EXPLORE_FIND_BOX = 13,
  EXPLORE_FIND_ENEMY = 14,
  EXPLORE_APPRAISAL = 15,
};

// What a fighter's figure tells it of its animations.
enum class AnimationEventState { HIT_BEGIN = 0, HIT_END = 1, RESPAWN = 2 };

}  // namespace thornvale
