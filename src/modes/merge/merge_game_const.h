#pragma once

#include <array>
#include <string>

#include "core/prelude.h"
#include "engine/anim/curve.h"

namespace thornvale {

// The skills of the board; the values are also the item ids of the skill items in the inventory.
enum class MergeGameSkillItemType : int {
  None = 0,
  Clear = 43015001,
  ExChange = 43015002,
  DeadHandle = 43015003,
};

// A skill marker on a cell.
enum class SkillItemState : int { None = 0, Normal = 1, ClearChoose = 2, ExChangeChoose = 3 };

// The times and offsets of the board's animations, from "Setting/MergeGameSetting".
struct MergeGameSetting {
  Curve MergeMoveCurve;
  float MergeMoveTime = 0.25f;
  Curve MaxStepMoveCurve;
  Vec3 MaxStepMoveOffset{0};
  float MaxStepMoveTime = 0.5f;
  Curve MaxStepScaleCurve;
  Vec3 MaxStepScaleOffset{1};
  float MaxStepScaleTime = 0.5f;
  Curve BirthMoveCurve;
  Vec3 BirthMoveOffset{0};
  float BirthMoveTime = 0.2f;
  Curve BirthScaleCurve;
  Vec3 BirthScaleOffset{0};
  float BirthScaleTime = 0.2f;

  void Fields(auto& visit) {
    visit("MergeMoveCurve", MergeMoveCurve);
    visit("MergeMoveTime", MergeMoveTime);
    visit("MaxStepMoveCurve", MaxStepMoveCurve);
    visit("MaxStepMoveOffset", MaxStepMoveOffset);
    visit("MaxStepMoveTime", MaxStepMoveTime);
    visit("MaxStepScaleCurve", MaxStepScaleCurve);
    visit("MaxStepScaleOffset", MaxStepScaleOffset);
    visit("MaxStepScaleTime", MaxStepScaleTime);
    visit("BirthMoveCurve", BirthMoveCurve);
    visit("BirthMoveOffset", BirthMoveOffset);
    visit("BirthMoveTime", BirthMoveTime);
    visit("BirthScaleCurve", BirthScaleCurve);
    visit("BirthScaleOffset", BirthScaleOffset);
    visit("BirthScaleTime", BirthScaleTime);
  }
};

// What the board reads and never changes.
struct MergeGameConst {
  static constexpr float ClearSkillTimes = 0.8f;
  static constexpr float DelayGameOver = 1.5f;
  static constexpr int Map_defalutX = 6;
  static constexpr int Map_defalutY = 6;
  inline static const Vec3 Offset{0, 0.115f, 0};
  // The smallest group that merges.
  static constexpr int MergeNeedCount = 3;
  // The four neighbours of a cell, in search order: left, right, down, up.
  inline static const std::array<Vec3i, 4> CheckOffset{Vec3i(-1, 0, 0), Vec3i(1, 0, 0),
                                                       Vec3i(0, -1, 0), Vec3i(0, 1, 0)};
  static constexpr float ItemMoveTimes = 0.5f;
  static constexpr char ExchangePrefabPath[] = "Prefab/cursorBuilding/MergeGameExchangeSkillPanel";
  static constexpr char MergeDeadEff[] = "Prefab/Effect/uitx_hecheng_die";
  static constexpr char MergeDeadEff2[] = "Prefab/Effect/uitx_hecheng_die2";
  static constexpr char MergeNormalEff[] = "Prefab/Effect/uitx_hecheng_1";
  static constexpr char MergeMaxEff[] = "Prefab/Effect/uitx_hecheng_mj";
  static constexpr char settingPath[] = "Setting/MergeGameSetting";
  static constexpr Color NormalTxtColor{0.99f, 0.99f, 0.89f, 1};
  static constexpr Color RedTxtColor{1, 0.42f, 0.36f, 1};

  // The effect of a skill; empty for one without.
  static std::string MergeSkillEffDic(MergeGameSkillItemType skill);
  // Loaded on first use, then the same object.
  static const MergeGameSetting& Setting();
};

}  // namespace thornvale
