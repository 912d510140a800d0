#include <gtest/gtest.h>

#include "buildings/building_data_module_impl.h"
#include "buildings/building_utils.h"
#include "core/container.h"
#include "player/user_data_module.h"
#include "tables/BuildingLock.h"
#include "tests/support/fake_users.h"
#include "tests/support/replace_table.h"

namespace thornvale {
namespace {

// The locked ground that rewards an item is the first, within the player's level when asked,
// with an entry of that id: a count of another reward, or a longer id that holds the item's
// digits, is something else.
TEST(BuildingQueries, TheGroundThatRewardsAnItemIsFoundByTheIdsOfItsEntries) {
  const auto users = MakeRef<FakeUsers>();
  Container::Current().RegisterInstance<IUserDataModule>(users);
  users->self->Level = 5;
  ReplaceTable<BuildingLock_tile>(
      "ID,reward,repairNeedLevel",
      {"1,0_1_12|0_4_2,0", "2,1_120_1,0", "3,1_12_1,9", "4,1_12_2,0", "5,,0"});
  const auto buildings = MakeRef<BuildingDataModuleImpl>();
  struct Case {
    const char* item;
    bool levelLimit;
    int found;
  };
  for (const Case test : {Case{"12", false, 3}, Case{"12", true, 4}, Case{"120", false, 2},
                          Case{"2", false, 0}, Case{"", false, 0}}) {
    const auto row = buildings->GetBuildingLockTileByReward(test.item, test.levelLimit);
    EXPECT_EQ(row ? row->ID : 0, test.found) << test.item << " within level " << test.levelLimit;
  }
}

// Away from an island no world is loaded, and a building asked for by its kind is simply not there.
TEST(BuildingQueries, NoWorldHoldsNoBuildingOfAKind) {
  EXPECT_FALSE(BuildingUtils::GetModelPosByCid(801101));
}

}  // namespace
}  // namespace thornvale
