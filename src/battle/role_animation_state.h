#pragma once

namespace thornvale {

// The animator state names that every animated fighter plays.
struct RoleAnimationState {
  static constexpr char IDLE[] = "IdleState";
  static constexpr char CASUAL[] = "CasualState";
  static constexpr char MOVE[] = "MoveState";
  static constexpr char MOVE2[] = "MoveState2";
  static constexpr char ATTACK[] = "AttackState";
  static constexpr char SKILL[] = "SkillState";
  static constexpr char STUNT[] = "StuntState";
  static constexpr char HIT[] = "HitState";
  static constexpr char APPEARANCES[] = "AppearancesState";
  static constexpr char DEATH[] = "DeathState";
  static constexpr char FlyStartState[] = "FlyStartState";
  static constexpr char FlyState[] = "FlyState";
  static constexpr char FlyEndState[] = "FlyEndState";
};

}  // namespace thornvale
