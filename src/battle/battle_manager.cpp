#include "battle/battle_manager.h"

#include "heroes/player_data.h"
#include "tables/Character.h"

namespace thornvale {

Ref<PlayerData> BattleManager::InstantiatePlayerDataByID(const Ref<Character_PropertyData>& row) {
  if (!row) return nullptr;
  auto hero = MakeRef<PlayerData>(row);
  SkillDataInit(*hero, *row);
  return hero;
}

void BattleManager::SkillDataInit(PlayerData& record, const Character_PropertyData& row) {
  record.SkillDataInit(row);
}

}  // namespace thornvale
