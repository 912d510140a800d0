#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class PlayerController;
class PlayerData;
struct Character_PropertyData;

// What every battle shares; here, how a fighter's record is made from its row.
class BattleManager {
 public:
  // Null for a missing row; else a record with the bonuses of its skills.
  static Ref<PlayerData> InstantiatePlayerDataByID(const Ref<Character_PropertyData>& row);
  static void SkillDataInit(PlayerData& record, const Character_PropertyData& row);

  // Every fighter of the wave battles that is alive or lies on the field, and the serial number
  // the next one gets.
  static inline std::vector<Handle<PlayerController>> m_playerControllers;
  static inline int m_maxIndex = 0;
};

}  // namespace thornvale
