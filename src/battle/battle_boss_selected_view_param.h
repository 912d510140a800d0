#pragma once

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"

namespace thornvale {

class BuildingbattleModel;

// What the boss selection is opened with: which boss, and the building it guards.
class BattleBossSelectedViewParam : public RefCounted {
 public:
  CConst::BattleBossType Tp = CConst::BattleBossType::Building;
  int BossId = 0;
  Ref<BuildingbattleModel> buildingbattleModel;
};

}  // namespace thornvale
