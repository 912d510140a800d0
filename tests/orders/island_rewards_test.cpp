/*
 * Tests the drawing of island task rewards, both the whole list and a single weighted draw. Each
 * random test runs over the seeds 1 to 200, so it covers many draws and yet gives the same result
 * on every run. Exact rules, such as the number of items, must hold for each seed, while weights
 * are judged by the total over all of them.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/base/random.h"
#include "orders/airport/airport_task_building_script.h"
#include "tables/Island.h"
#include "tests/support/services_test.h"

namespace thornvale {
namespace {

constexpr int kWheat = 1001;       // From level 1.
constexpr int kCarrot = 1003;      // From level 2.
constexpr int kPumpkin = 1006;     // From level 5.
constexpr int kStrawberry = 1005;  // The special one, from level 4.
constexpr int kSeeds = 200;

Island_TaskData MainTask(int specialWeight) {
  Island_TaskData row;
  row.CurrencyReward = "1_300";
  row.SpecialRandomWeight = specialWeight;
  // Each entry starts with its weight, followed by the item's id.
  row.ItemReward_common = "50_1001_5|30_1003_4|20_1006_3";
  row.ItemReward_special = "1_1005_3";
  return row;
}

using IslandRewards = ServicesTest;

// The row above gives two common items in a plain draw and up to three beside the strawberry in a
// special one. At level 10 that makes 2 or 4; at level 4 the pumpkin is out of reach, so a special
// draw gives 3; at level 1 only wheat is left.
struct Draw {
  int weight;
  int level;
  size_t items;  // After the currency.
  bool special;
};

class IslandRewardDraws : public IslandRewards, public testing::WithParamInterface<Draw> {};

TEST_P(IslandRewardDraws, GiveTheCurrencyFirstAndEachItemAtMostOnce) {
  const Draw& c = GetParam();
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Random::Seed(seed);
    const auto rewards =
        AirportTaskView_MBuildingScript::GetRewarddata(MainTask(c.weight), c.level);
    EXPECT_EQ(rewards.isSpecial, c.special);
    // This must stop the test on failure, since back() below may not be called on an empty list.
    ASSERT_EQ(rewards.list.size(), c.items + 1) << "seed " << seed;
    std::set<int> ids;
    for (const PopupRewardData& reward : rewards.list) {
      if (reward.dataType != RewardDataType::Item) continue;
      EXPECT_TRUE(ids.insert(reward.dataid).second) << "drawn twice: " << reward.dataid;
      if (c.level < 2) EXPECT_EQ(reward.dataid == kCarrot || reward.dataid == kPumpkin, false);
      EXPECT_EQ(reward.isSpecial, reward.dataid == kStrawberry);
    }
    EXPECT_FALSE(rewards.list.back().isSpecial) << "the special reward is never the last";
    EXPECT_EQ(ids.contains(kStrawberry), c.special);
  }
}

// A weight of 0 never draws the special rewards and 100 always does; a player below an item's
// level gets fewer common items rather than that one.
INSTANTIATE_TEST_SUITE_P(Cases, IslandRewardDraws,
                         testing::Values(Draw{0, 10, 2, false}, Draw{100, 10, 4, true},
                                         Draw{0, 1, 1, false}, Draw{100, 4, 3, true}));

TEST_F(IslandRewards, AWeightOfHalfWinsAboutHalfTheDraws) {
  int special = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Random::Seed(seed);
    special += AirportTaskView_MBuildingScript::GetRewarddata(MainTask(50), 10).isSpecial;
  }
  // Between 75 and 125 special draws out of 200 pass.
  EXPECT_NEAR(special, kSeeds / 2, kSeeds / 8);
}

TEST_F(IslandRewards, WeightsLeadTheDrawAndNothingIsDrawnFromNothing) {
  EXPECT_TRUE(AirportTaskView_MBuildingScript::RandomItem(false, "", 2, 10).empty());
  EXPECT_TRUE(AirportTaskView_MBuildingScript::RandomItem(false, "1_1001_1", 0, 10).empty());
  int wheat = 0;
  for (int seed = 1; seed <= kSeeds; ++seed) {
    Random::Seed(seed);
    const auto one =
        AirportTaskView_MBuildingScript::RandomItem(false, "90_1001_1|10_1002_1", 1, 10);
    wheat += one.at(0).dataid == kWheat;
  }
  // Wheat has 90 of the 100 parts of weight, so about 180 draws are expected and more than 150 are
  // asked for. A draw that ignored the weights would give about 100.
  EXPECT_GT(wheat, kSeeds * 3 / 4);
}

}  // namespace
}  // namespace thornvale
