#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tables/CharacterStatic.h"
#include "tests/support/ui_test.h"

namespace thornvale {
namespace {

using CharacterLooks = UiTest;

// A newcomer is sent to an elf by its look: two characters in one figure are taken for each
// other, as an elf lent to other islands in the blue of the elf that a task asks for was.
TEST_F(CharacterLooks, NoTwoCharactersWearOneFigure) {
  std::map<std::string, int> wornBy;
  for (const Ref<CharacterStatic_Data>& character : CharacterStatic_Data::All()) {
    if (character->ModelID.empty()) continue;
    const auto [first, added] = wornBy.emplace(character->ModelID, character->ID);
    EXPECT_TRUE(added) << character->ID << " wears " << character->ModelID << ", the figure of "
                       << first->second;
  }
  EXPECT_GT(wornBy.size(), 5u);
}

}  // namespace
}  // namespace thornvale
