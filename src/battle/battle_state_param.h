#pragma once

#include <string>

#include "core/constants/c_const_enums.h"
#include "core/prelude.h"

namespace thornvale {

class BuildingbattleModel;

// How a boss battle is entered: by the boss selection, the next level or a balloon task.
class BattleStateParam : public RefCounted {
 public:
  CConst::BattleBossType Tp = CConst::BattleBossType::Normal;
  int curLevelId = 0;
  int curBossId = 0;
  std::string buildingSid;
  Ref<BuildingbattleModel> buildingBattleModel;
  bool UseBalloon = false;
};

}  // namespace thornvale
