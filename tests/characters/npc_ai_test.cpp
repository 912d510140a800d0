/*
 * Checks how ConfiguredBehaviours reads a row's list of behaviour ids: a bad piece throws an error
 * with that piece and the row's ID, while an empty cell gives an empty list.
 */
#include "characters/townsfolk/npc_ai.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "tables/CharacterStatic.h"

namespace thornvale {
namespace {

TEST(TownsfolkRows, ABadBehaviourIdIsNamedWithItsRow) {
  auto row = MakeRef<CharacterStatic_Data>();
  row->ID = 18030;
  struct Case {
    std::string behaviours, error;
  };
  // In "9|talk" both pieces are bad and the error names 9, so reading stops at the first.
  for (const Case& one : {Case{"1801|talk", "Farm behaviourId error . Behaviour: talk . ID: 18030"},
                          Case{"9|talk", "Farm behaviour is null . Behaviour: 9 . ID: 18030"}}) {
    row->Behviour = one.behaviours;
    try {
      ConfiguredBehaviours(*row);
      ADD_FAILURE() << one.behaviours;
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), one.error);
    }
  }
  row->Behviour = "1801";
  EXPECT_EQ(ConfiguredBehaviours(*row).size(), 1u);
  row->Behviour = "";
  EXPECT_TRUE(ConfiguredBehaviours(*row).empty());
}

}  // namespace
}  // namespace thornvale
