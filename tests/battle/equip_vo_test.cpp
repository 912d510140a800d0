/*
 * Checks how an equipment slot's state follows from the stored state, the hero's level and the
 * slot's unlock row, and how the battle round counter restarts. Stored state and counter outlive a
 * single test, so each test resets them before use.
 */
#include <gtest/gtest.h>

#include "battle/battle_ui_data_module.h"
#include "battle/game_manager.h"
#include "engine/device/preferences.h"
#include "heroes/player_data.h"
#include "tables/Character.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

constexpr int kHero = 23001001;

class EquipSlot : public testing::Test {
 protected:
  void SetUp() override {
    Preferences::DeleteAll();
    // Slots 1 and 3 open by level 10; slot 2 has another unlock type, so its 10 is not compared
    // with the level.
    ReplaceTable<Character_EquipData>("ID,UnlockType,UnlockNum", {"1,1,10", "2,2,10", "3,1,10"});
    hero->m_id = kHero;
    hero->Level(10);
  }
  void TearDown() override { Preferences::DeleteAll(); }

  Ref<PlayerData> hero = MakeRef<PlayerData>();
};

TEST_F(EquipSlot, ALevelReachedOpensItsSlotOnceAndAWornOneStaysWorn) {
  struct Case {
    int equip;
    int level;
    EquipState stored;
    EquipState shown;
  };
  const Case cases[] = {
      {1, 10, EquipState::LockEquip, EquipState::UnlockEquip},  // Opened by the level...
      {1, 9, EquipState::LockEquip, EquipState::LockEquip},     // ...not before it.
      {2, 10, EquipState::LockEquip, EquipState::LockEquip},    // Not opened by a level at all.
      {3, 1, EquipState::OnEquip, EquipState::OnEquip},
  };
  for (const Case& c : cases) {
    Preferences::DeleteAll();
    // The stored state and the level must both be in place before the slot is made from them.
    GameManager::Instance().SaveUnlockEquipState(kHero, c.equip, static_cast<int>(c.stored));
    hero->Level(c.level);
    const auto slot = MakeRef<EquipVO>(hero, c.equip);
    EXPECT_EQ(slot->Equipstate(), c.shown) << c.equip << " " << c.level;
    // The opened state must also be written back, not only shown.
    EXPECT_EQ(GameManager::Instance().GetUnlockEquipState(kHero, c.equip),
              static_cast<int>(c.shown))
        << c.equip << " " << c.level;
  }
}

TEST(BattleCtr, RoundsCountUpFromEachFightAndStartAgainAtItsEnd) {
  // Clears rounds left by earlier tests.
  BattleCtr::fightEnd(0);
  BattleCtr::readyFight();
  BattleCtr::readyFight();
  EXPECT_EQ(BattleCtr::State().currentRound, 2);
  BattleCtr::fightEnd(1);
  EXPECT_EQ(BattleCtr::State().currentRound, 0);
}

}  // namespace
}  // namespace thornvale
