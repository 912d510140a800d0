#pragma once

#include <vector>

#include "battle/common/i_march.h"
#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

class PlayerController;
class PlayerData;
struct Character_PropertyData;

// What every battle shares: how a fighter's record is made from its row, the constants of the
// damage formulas, the fighters on the field and the march order they follow.
class BattleManager {
 public:
  // Null for a missing row; else a record with the bonuses of its skills and its equipment.
  static Ref<PlayerData> InstantiatePlayerDataByID(const Ref<Character_PropertyData>& row);
  static void SkillDataInit(PlayerData& record, const Character_PropertyData& row);
  static void EquipDataInit(PlayerData& record, const Character_PropertyData& row);
  // Takes the formulas' constants from the common settings; until then the built-in ones hold.
  static void InitConfig();

  static const std::vector<Handle<PlayerController>>& GetPlayerControllers() {
    return m_playerControllers;
  }
  static void GetPlayerControllers(std::vector<Handle<PlayerController>> controllers) {
    m_playerControllers = std::move(controllers);
  }
  static MarchState CurrentMarchState() { return m_currentMarchState; }
  // Every fighter on the field that marches is told, in the order they came, and then the boss
  // battle's heroes.
  static void CurrentMarchState(MarchState state);
  static bool IsPlaying() { return isPlaying; }
  static void IsPlaying(bool playing) { isPlaying = playing; }
  // Clears the field: the march goes on, the serial numbers start again, every fighter goes and
  // the figures' resources are let go.
  static void Refresh();

  static inline int CONST_DefenseAmendVal = 100;
  static inline int CONST_DefenseVal = 2000;
  static inline int CONST_CritVal = 5000;
  static inline int CONST_CritRateVal = 2;

  // Every fighter of the wave battles that is alive or lies on the field, and the serial number
  // the next one gets.
  static inline std::vector<Handle<PlayerController>> m_playerControllers;
  static inline int m_maxIndex = 0;

 private:
  static inline MarchState m_currentMarchState = MarchState::GO;
  static inline bool isPlaying = true;
};

}  // namespace thornvale
