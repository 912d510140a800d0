/*
 * Builds heroes from character rows, loads the combat constants from the common config, and steers
 * or clears the fighters on the field. A change of march reaches two separate lists: the
 * controllers held here and the heroes of a boss battle. Refresh puts the march state, index and
 * fighter list back to their starting values.
 */
#include "battle/battle_manager.h"

#include "battle/battle_ui_data_module.h"
#include "battle/boss/boss_battle_player_controller.h"
#include "battle/boss/game_battle_boss_data_info.h"
#include "battle/common/player_controller.h"
#include "battle/game_battle_controllor.h"
#include "config/common_cfg.h"
#include "engine/base/parse.h"
#include "engine/base/text.h"
#include "heroes/player_data.h"
#include "services/resources/resources_manager.h"
#include "tables/Character.h"

namespace thornvale {
namespace {

constexpr char kRoleResources[] = "Prefab/Role";

}  // namespace

// A null row gives a null hero, so callers can pass on a failed table lookup and check once.
Ref<PlayerData> BattleManager::InstantiatePlayerDataByID(const Ref<Character_PropertyData>& row) {
  if (!row) return nullptr;
  auto hero = MakeRef<PlayerData>(row);
  SkillDataInit(*hero, *row);
  EquipDataInit(*hero, *row);
  return hero;
}

void BattleManager::SkillDataInit(PlayerData& record, const Character_PropertyData& row) {
  record.SkillDataInit(row);
}

// Each EquipVO is built with a Ref to the record, so the record must be a counted object and not a
// local one. Empty parts are skipped: "3||5" gives two pieces of equipment.
void BattleManager::EquipDataInit(PlayerData& record, const Character_PropertyData& row) {
  for (const std::string& id : Split(row.EquipIds, '|', EmptyParts::kSkip))
    record.equipvoList.push_back(MakeRef<EquipVO>(Ref<PlayerData>(&record), ParseInt(id)));
}

void BattleManager::InitConfig() {
  const CommonCfg& common = CommonCfg::Instance();
  CONST_DefenseAmendVal = common.GetInt("CombatDefParam");
  CONST_DefenseVal = common.GetInt("CombatDefCof");
  CONST_CritVal = common.GetInt("CombatCriticalParam");
  CONST_CritRateVal = common.GetInt("CombatCriticalRate");
}

void BattleManager::CurrentMarchState(MarchState state) {
  m_currentMarchState = state;
  // A fighter may leave the field as it turns about.
  const std::vector<Handle<PlayerController>> fighters = m_playerControllers;
  // Handles that no longer point to a fighter are passed over, as are controllers that do not
  // implement IMarch.
  for (const auto& fighter : fighters) {
    if (auto* marching = fighter ? dynamic_cast<IMarch*>(&*fighter) : nullptr)
      marching->SwitchMarch(state);
  }
  // A boss battle's fighters keep a list of their own.
  const auto controller = GameBattleControllor::INSTANCE();
  if (!controller || !controller->mBossDataInfo) return;
  // Walks a copy here too, so a change to the list during SwitchMarch cannot upset the loop.
  for (const auto& hero : std::vector(controller->mBossDataInfo->MygameObjects)) {
    if (hero) hero->SwitchMarch(state);
  }
}

void BattleManager::Refresh() {
  // Set directly and not through CurrentMarchState, so fighters about to be destroyed are not told
  // to march.
  m_currentMarchState = MarchState::GO;
  m_maxIndex = 0;
  for (const auto& fighter : m_playerControllers) {
    if (fighter) fighter->GetNode()->Destroy();
  }
  m_playerControllers.clear();
  // Comes last, after the fighters have been told to go and their handles dropped.
  ResourcesManager::UnloadAssetBundle(kRoleResources);
}

}  // namespace thornvale
