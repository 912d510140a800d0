/*
 * Keeps the animator state names as compile-time strings, so that code plays a state by constant
 * and not by a literal of its own. GetStateNames lists the constants' identifiers, which is a
 * second, hand-kept copy of the table: an entry added, renamed or moved above has to be changed
 * there as well.
 */
#pragma once

#include <string_view>
#include <vector>

namespace thornvale {

// The animator state names that every animated character plays.
struct RoleAnimationState {
  // The identifier and the string are separate things: this entry is listed as "IDLE" but plays
  // "IdleState". The string has to match the state in the animator, while the identifier can be
  // chosen freely.
  static constexpr char IDLE[] = "IdleState";
  static constexpr char CASUAL[] = "CasualState";
  static constexpr char Story_Walk[] = "Story_Walk";
  static constexpr char Story_Run[] = "Story_Run";
  static constexpr char MOVE[] = "MoveState";
  static constexpr char MOVE2[] = "MoveState2";
  static constexpr char ATTACK[] = "AttackState";
  static constexpr char SKILL[] = "SkillState";
  static constexpr char STUNT[] = "StuntState";
  // The avatar's animation event script compares against its own literal "HitState", so a change
  // of this string has to be made there too.
  static constexpr char HIT[] = "HitState";
  static constexpr char APPEARANCES[] = "AppearancesState";
  static constexpr char DEATH[] = "DeathState";
  static constexpr char FlyStartState[] = "FlyStartState";
  static constexpr char FlyState[] = "FlyState";
  static constexpr char FlyEndState[] = "FlyEndState";
  static constexpr char MOVE_Atk_Move[] = "MOVE_Atk_Move";
  static constexpr char SkillSpecialAnim1[] = "SkillSpecialAnim1";
  static constexpr char SkillSpecialAnim2[] = "SkillSpecialAnim2";
  static constexpr char SkillSpecialAnim3[] = "SkillSpecialAnim3";
  static constexpr char Skill2State[] = "Skill2State";
  // The five EXPLORE entries differ most from their strings, so a search for the state's name does
  // not lead to the identifier: EXPLORE_FIND_ENEMY, for one, plays "FindMonsterState".
  static constexpr char EXPLORE_MOVE[] = "DiscoverWalkState";
  static constexpr char EXPLORE_MOVE_2[] = "DiscoverWalk2State";
  static constexpr char EXPLORE_FIND_BOX[] = "FindBoxState";
  static constexpr char EXPLORE_FIND_ENEMY[] = "FindMonsterState";
  static constexpr char EXPLORE_APPRAISAL[] = "AppraisalState";
  static constexpr char EatState[] = "EatState";
  static constexpr char EatFood[] = "EatFood";
  static constexpr char EatIdleState[] = "EatIdleState";
  static constexpr char Story_Happy[] = "Story_Happy";
  static constexpr char Story_Surprise[] = "Story_Surprise";
  // The prefix belongs to the identifier alone; the state is called "Specialact1".
  static constexpr char AI_Specialact1[] = "Specialact1";
  static constexpr char AI_Specialact2[] = "Specialact2";
  static constexpr char WORK_WOOD[] = "work_wood";
  static constexpr char WORK_STONE[] = "work_stone";
  static constexpr char WORK_GRASS[] = "work_grass";
  static constexpr char Dog_BarkState[] = "Dog_BarkState";
  static constexpr char Dog_Story_Run[] = "Dog_Story_Run";
  static constexpr char Dog_Story_Walk[] = "Dog_Story_Walk";

  // The entries' own names, IDLE first, in the table's order: not the states they name.
  static std::vector<std::string_view> GetStateNames() {
    // Holds 38 names for the 38 constants above. A place in this list is not a PlayerState value:
    // MOVE stands at index 4 here but is 1 in that enum. The vector is built anew on each call,
    // while the views point at string literals and so stay valid after it is gone.
    return {"IDLE",
            "CASUAL",
            "Story_Walk",
            "Story_Run",
            "MOVE",
            "MOVE2",
            "ATTACK",
            "SKILL",
            "STUNT",
            "HIT",
            "APPEARANCES",
            "DEATH",
            "FlyStartState",
            "FlyState",
            "FlyEndState",
            "MOVE_Atk_Move",
            "SkillSpecialAnim1",
            "SkillSpecialAnim2",
            "SkillSpecialAnim3",
            "Skill2State",
            "EXPLORE_MOVE",
            "EXPLORE_MOVE_2",
            "EXPLORE_FIND_BOX",
            "EXPLORE_FIND_ENEMY",
            "EXPLORE_APPRAISAL",
            "EatState",
            "EatFood",
            "EatIdleState",
            "Story_Happy",
            "Story_Surprise",
            "AI_Specialact1",
            "AI_Specialact2",
            "WORK_WOOD",
            "WORK_STONE",
            "WORK_GRASS",
            "Dog_BarkState",
            "Dog_Story_Run",
            "Dog_Story_Walk"};
  }
};

}  // namespace thornvale
