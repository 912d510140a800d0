#pragma once

#include "core/prelude.h"

namespace thornvale {

class PlayerData;
struct Character_PropertyData;

// What every battle shares; here, how a fighter's record is made from its row.
class BattleManager {
 public:
  // Null for a missing row; else a record with the bonuses of its skills.
  static Ref<PlayerData> InstantiatePlayerDataByID(const Ref<Character_PropertyData>& row);
  static void SkillDataInit(PlayerData& record, const Character_PropertyData& row);
};

}  // namespace thornvale
