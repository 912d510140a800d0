#include <gtest/gtest.h>

#include "tables/ItemBox.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/common/drops/drop_queue.h"

namespace thornvale {
namespace {

PendingDrop Coins(int count, int mostIcons) {
  return {DropKind::Currency, 1, count, mostIcons, DropSetting(CurrencyType::Co, count)};
}

std::vector<int> Amounts(DropQueue& queue) {
  std::vector<int> amounts;
  while (const auto visual = queue.TakeNext(0)) amounts.push_back(visual->amount);
  return amounts;
}

TEST(DropQueue, SplitsADropEvenlyOverItsIcons) {
  const std::tuple<int, int, std::vector<int>> cases[] = {
      {10, 4, {3, 3, 2, 2}}, {2, 8, {1, 1}}, {7, 1, {7}}, {7, 0, {7}}, {0, 4, {}}, {-3, 4, {}}};
  for (const auto& [count, mostIcons, amounts] : cases) {
    DropQueue queue;
    queue.Add(Coins(count, mostIcons));
    EXPECT_EQ(Amounts(queue), amounts) << count << " in " << mostIcons;
  }
}

TEST(DropQueue, MergesOnlyLikeDropsThatHaveNotStarted) {
  DropQueue queue;
  queue.Add(Coins(4, 2));
  queue.Add(Coins(6, 2));
  EXPECT_EQ(queue.TakeNext(0)->amount, 5);

  queue.Add(Coins(2, 2));
  PendingDrop onlyShown = Coins(8, 2);
  onlyShown.Settings.IsOnlyShow = true;
  queue.Add(onlyShown);
  EXPECT_EQ(Amounts(queue), (std::vector{5, 1, 1, 4, 4}));

  queue.Add(Coins(INT_MAX, 1));
  queue.Add(Coins(1, 1));
  EXPECT_EQ(Amounts(queue), (std::vector{INT_MAX, 1}));
}

TEST(DropQueue, WaitsWhileTheScreenIsFull) {
  DropQueue queue;
  queue.Add(Coins(5, 5));
  EXPECT_FALSE(queue.TakeNext(8));
  EXPECT_TRUE(queue.TakeNext(7));
}

using DropSettingTest = UiTest;

TEST_F(DropSettingTest, UnpacksNestedBoxesInPlaceAndStopsAtOneThatHoldsItself) {
  ReplaceTable<ItemBox_Data>("ID,content", {"1,1_10_1|4_2_1|1_11_1", "2,1_20_2|4_1_1|0_1_5"});
  const DropSetting drop(AssetsType::ItemBox, 1, 1);

  EXPECT_EQ(drop.GetDropItems(), (std::vector<IdCount>{{10, 1}, {20, 2}, {11, 1}}));
  EXPECT_EQ(drop.GetDropCurrencies(), (std::vector<CurrencyCount>{{CurrencyType::Co, 5}}));
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);
}

}  // namespace
}  // namespace thornvale
