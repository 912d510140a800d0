/*
 * Checks how rewards are shown as flying icons. A queue takes drops, merges like ones that still
 * wait, and hands out one icon's amount at a time as long as the screen has room. The other tests
 * cover the curve that an icon flies along and the unpacking of nested item boxes into plain items
 * and currencies.
 */
#include <gtest/gtest.h>

#include "tables/ItemBox.h"
#include "tests/support/replace_table.h"
#include "tests/support/ui_test.h"
#include "ui/common/drops/drop_motion.h"
#include "ui/common/drops/drop_queue.h"
#include "util/tools.h"

namespace thornvale {
namespace {

PendingDrop Coins(int count, int mostIcons) {
  return {DropKind::Currency, 1, count, mostIcons, DropSetting(CurrencyType::Co, count)};
}

// Empties the queue, telling it each time that no icon is on the screen, so the limit never holds
// a drop back.
std::vector<int> Amounts(DropQueue& queue) {
  std::vector<int> amounts;
  while (const auto visual = queue.TakeNext(0)) amounts.push_back(visual->amount);
  return amounts;
}

TEST(DropQueue, SplitsADropEvenlyOverItsIcons) {
  // Ten over four icons is two each with two left over, which go to the first icons: 3, 3, 2, 2.
  // An icon carries at least one, so 2 over 8 needs just two icons. A limit of 0 still gives one
  // icon, and an amount of zero or less gives none.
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
  // The two drops merged into 10 over 2 icons; taking the first icon starts that drop and closes
  // it to merging.
  EXPECT_EQ(queue.TakeNext(0)->amount, 5);

  queue.Add(Coins(2, 2));
  PendingDrop onlyShown = Coins(8, 2);
  onlyShown.Settings.IsOnlyShow = true;
  queue.Add(onlyShown);
  // The started drop still owes its 5. The 2 stays apart because that drop has started, and the 8
  // stays apart because its settings differ.
  EXPECT_EQ(Amounts(queue), (std::vector{5, 1, 1, 4, 4}));

  // The sum would overflow an int, so the two like drops must stay separate.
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

// The first point of a straight flight's way, finely sampled, that lies outside low to high.
std::optional<Vec2> StrayPoint(const std::array<Vec3, 4>& path, Vec2 low, Vec2 high) {
  for (float t = 0; t <= 1; t += 0.02f) {
    const Vec2 at = Tools::CalculateCubicBezierPoint2(t, {path.begin(), path.end()});
    if (glm::any(glm::lessThan(at, low)) || glm::any(glm::greaterThan(at, high))) return at;
  }
  // No value means that each sampled point stayed inside the bounds.
  return std::nullopt;
}

// A straight flight keeps between its ends across its way, and bends along its axis by at most half
// of the way's length on the screen, whatever depth its ends lie at: the canvas stands at -90, an
// end set by a position alone at 0.
TEST(DropPath, BendsWithinHalfItsWayOnTheScreen) {
  constexpr float kCanvas = -90;
  const std::tuple<Vec3, Vec3, TipDirection> cases[] = {
      {{1.96f, -0.08f, kCanvas}, {-5, 1.43f, 0}, TipDirection::Up},
      {{-6, -3, kCanvas}, {5, 4.5f, kCanvas}, TipDirection::Left},
      {{0, -3, kCanvas}, {0.5f, 4, 0}, TipDirection::Right},
      {{7, 2, kCanvas}, {-3, 2, 0}, TipDirection::Down},
      {{1, 1, kCanvas}, {1, 1, 0}, TipDirection::Up},
  };
  for (const auto& [start, end, direction] : cases) {
    // A flight marked Up or Down bends along x, one marked Left or Right along y.
    const int axis = direction == TipDirection::Up || direction == TipDirection::Down ? 0 : 1;
    Vec2 reach(0.001f);
    // The distance leaves depth out. From (0, -3) to (0.5, 4) it is about 7.02, so y may pass
    // either end by about 3.51, while x gets only the rounding slack.
    reach[axis] += glm::distance(Vec2(start), Vec2(end)) / 2;
    const Vec2 low = glm::min(Vec2(start), Vec2(end)) - reach;
    const Vec2 high = glm::max(Vec2(start), Vec2(end)) + reach;
    // The path may differ from call to call, so each case is drawn several times; the first stray
    // point ends the case.
    for (int draw = 0; draw < 20; ++draw) {
      const auto stray = StrayPoint(DropMotion::GetPathPoints(start, end, direction), low, high);
      if (!stray) continue;
      ADD_FAILURE() << "from " << start.x << ", " << start.y << " to " << end.x << ", " << end.y
                    << " the flight reaches " << stray->x << ", " << stray->y;
      break;
    }
  }
}

using DropSettingTest = UiTest;

TEST_F(DropSettingTest, UnpacksNestedBoxesInPlaceAndStopsAtOneThatHoldsItself) {
  // An entry reads type, id, count. Box 1 holds box 2 between items 10 and 11, and box 2 holds box
  // 1 again.
  ReplaceTable<ItemBox_Data>("ID,content", {"1,1_10_1|4_2_1|1_11_1", "2,1_20_2|4_1_1|0_1_5"});
  const DropSetting drop(AssetsType::ItemBox, 1, 1);

  // Item 20 stands between 10 and 11, where its box stood.
  EXPECT_EQ(drop.GetDropItems(), (std::vector<IdCount>{{10, 1}, {20, 2}, {11, 1}}));
  EXPECT_EQ(drop.GetDropCurrencies(), (std::vector<CurrencyCount>{{CurrencyType::Co, 5}}));
  // The box met inside itself is logged once and skipped, while the currency entry after it is
  // still read.
  EXPECT_EQ(std::exchange(errors, {}).size(), 1);
}

}  // namespace
}  // namespace thornvale
