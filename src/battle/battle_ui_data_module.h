#pragma once

#include <string>
#include <vector>

#include "core/data_module_manager.h"
#include "core/prelude.h"
#include "engine/base/named_enum.h"

namespace thornvale {

class PlayerData;
struct CacheSkillVo;
struct Character_EquipData;

ENGINE_ENUM(EquipState, LockEquip = 0, UnlockEquip = 1, OnEquip = 2);

// One equipment slot of a hero: locked, open, or worn. Made, it opens a slot that the hero's level
// has reached and keeps that on the device. The hero's record lists its slots, so a slot keeps no
// hold on the record.
struct EquipVO : RefCounted {
  EquipVO(const Ref<PlayerData>& playerdata, int equipid);

  int id = 0;
  Ref<Character_EquipData> localEquipData;
  EquipState equipstate = EquipState::LockEquip;

  EquipState Equipstate() const { return equipstate; }
};

// One pet slot of the battle screen.
struct PetVO : RefCounted {
  int petId = 0;
  std::string icon;
};

// The older battle screen's lists: its pets and the skills waiting to be played.
class BattleUIDataModule : public DataModule {
 public:
  static constexpr char M_NAME[] = "BattleUIDataModule";

  std::string getName() const override { return M_NAME; }
  void clear() { cacheSkillList.clear(); }
  void initPetData();
  // Whether a waiting skill is one that is released at once.
  bool cacheSkillListHasRelease() const;
  void clearBattleUIDataModule() {}

  int playerState = 0;
  std::vector<Ref<PetVO>> petList;
  std::vector<Ref<CacheSkillVo>> cacheSkillList;
};

class NewBattleUIDataModule : public DataModule {
 public:
  static constexpr char M_NAME[] = "NewBattleUIDataModule";

  std::string getName() const override { return M_NAME; }
  void clear() { cacheSkillList.clear(); }
  void initPetData() {}

  int playerState = 0;
  std::vector<Ref<PetVO>> petList;
  std::vector<Ref<CacheSkillVo>> cacheSkillList;
};

class BattleUIDataModule1 : public DataModule {
 public:
  static constexpr char M_NAME[] = "BattleUIDataModule1";

  std::string getName() const override { return M_NAME; }
  void clear() {}
};

// A round counter of the older battles.
class BattleCtr {
 public:
  struct Rounds {
    bool formationBootState = false;
    int currentRound = 0;
    int maxRound = 5;
  };
  // For this run of the client.
  static Rounds& State();

  static void readyFight() { heroAppear(); }
  static void heroAppear() { enterNextRound(); }
  static void enterNextRound() { ++State().currentRound; }
  static void fightEnd(int) { State().currentRound = 0; }
  static void enterFormationBootState() { State().formationBootState = true; }
  static void endFormationBootState() { State().formationBootState = false; }
  static int getSameCamptCount() { return kCamp; }
  static int getEnemyCamptCount() { return kCamp; }

 private:
  static constexpr int kCamp = 10;
};

}  // namespace thornvale
