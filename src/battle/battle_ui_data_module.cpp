/*
 * Settles how an equipment slot starts out, lists the pet slots and tells whether a waiting skill
 * is released at once. A slot begins with the state GameManager stored for the hero and the item;
 * a locked one whose row unlocks by level is opened when the hero's level is high enough, and the
 * new state is stored in turn.
 */
#include "battle/battle_ui_data_module.h"

#include "battle/game_manager.h"
#include "battle/skill_vo.h"
#include "engine/base/run_local.h"
#include "heroes/player_data.h"
#include "tables/Character.h"
#include "tables/Skill.h"

namespace thornvale {
namespace {

constexpr int kUnlockByLevel = 1;
constexpr int kReleasedAtOnce = 0;
constexpr int kPetSlots = 3;

RunLocal<BattleCtr::Rounds> rounds;

}  // namespace

BattleCtr::Rounds& BattleCtr::State() { return *rounds; }

EquipVO::EquipVO(const Ref<PlayerData>& playerdata, int equipid)
    : id(equipid), localEquipData(Character_EquipData::Get(equipid)) {
  const int hero = playerdata->m_id;
  const auto stored =
      static_cast<EquipState>(GameManager::Instance().GetUnlockEquipState(hero, id));
  // An id without a row counts as not reached, so its stored state stands. With an UnlockNum of
  // 10, level 10 already opens the slot.
  const bool reached = localEquipData && localEquipData->UnlockType == kUnlockByLevel &&
                       playerdata->Level() >= localEquipData->UnlockNum;
  if (stored == EquipState::LockEquip && reached) {
    equipstate = EquipState::UnlockEquip;
    GameManager::Instance().SaveUnlockEquipState(hero, id,
                                                 static_cast<int>(EquipState::UnlockEquip));
    return;
  }
  equipstate = stored;
}

void BattleUIDataModule::initPetData() {
  for (int id = 0; id < kPetSlots; ++id) {
    auto pet = MakeRef<PetVO>();
    pet->petId = id;
    petList.push_back(pet);
  }
}

bool BattleUIDataModule::cacheSkillListHasRelease() const {
  return std::ranges::any_of(cacheSkillList, [](const Ref<CacheSkillVo>& cached) {
    const auto& skill = cached && cached->skillvo ? cached->skillvo->localSkillvo : nullptr;
    return skill && skill->release == kReleasedAtOnce;
  });
}

}  // namespace thornvale
