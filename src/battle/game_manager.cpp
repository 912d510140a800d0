/*
 * Ties the boss list and the player's boss level to the game's start, and keeps equip states in
 * the device preferences. GameInit readies the boss list before it reads the user's level.
 */
#include "battle/game_manager.h"

#include "battle/battle_manager.h"
#include "battle/boss_list_modle.h"
#include "core/game_app.h"
#include "engine/base/format.h"
#include "engine/device/preferences.h"
#include "player/user_data_module.h"
#include "tables/Character.h"

namespace thornvale {

GameManager::GameManager()
    : MyCards{18003001, 18004001, 18001001, 18015001, 18016001,
              18017001, 18010001, 18005001, 18013001} {}

void GameManager::GameInit() {
  if (const auto bosses = BossListModle::Instance()) bosses->Init();
  InitFromNetWork();
}

void GameManager::InitFromNetWork() {
  // With no user at hand the progress keeps its last value, 1 in a new manager.
  if (const auto self = GameApp::Resolve<IUserDataModule>()->GetSelfUser())
    CurrentBossProgress = self->Boss_Battle_Level;
}

void GameManager::GameDispose() {
  if (const auto bosses = BossListModle::Instance()) bosses->Dispose();
}

void GameManager::InitCardData() {
  for (const int card : MyCards)
    playerList.push_back(
        BattleManager::InstantiatePlayerDataByID(Character_PropertyData::Get(card)));
}

void GameManager::SaveUnlockEquipState(int roleid, int equipid, int state) const {
  // Role 3 and equip 12 give the key "3_12". The getter builds the same key, so both formats must
  // change together; a key not yet saved reads as 0.
  Preferences::SetInt(Format("{0}_{1}", roleid, equipid), state);
}

int GameManager::GetUnlockEquipState(int roleid, int equipid) const {
  return Preferences::GetInt(Format("{0}_{1}", roleid, equipid), 0);
}

}  // namespace thornvale
