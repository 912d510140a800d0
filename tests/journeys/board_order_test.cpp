/*
 * Builds orders directly from protocol grids, without opening the board, and checks how they are
 * validated, which rewards they pay, when they count as completed and how an expired wait is
 * renewed. The tests share one grid builder and change only the fields they are about. The island
 * is entered first because a status depends on what the player's warehouse holds.
 */
#include <gmock/gmock.h>

#include "core/time_util.h"
#include "orders/beach_market_data.h"
#include "orders/order_data.h"
#include "protos/assets.h"
#include "protos/order_records.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kWheat = 1001;

// An order of the first slot; the new player holds four wheat.
template <class Grid = protos::OrderGrid>
Grid Order(int quality = 0, std::vector<std::pair<int, int>> needs = {{kWheat, 2}}) {
  // Coins, experience and an item are all filled in whatever the quality, so a test can tell which
  // of them the order really pays out.
  Grid grid;
  grid.orderId = 1;
  grid.quality = quality;
  grid.rewardExp = 4;
  grid.rewardCoin = 14;
  grid.rewardItemId = 1601;
  grid.rewardItemCount = 2;
  for (const auto& [item, count] : needs) {
    const auto needed = MakeRef<protos::Item>();
    needed->cid = item;
    needed->num = count;
    grid.consumables.push_back(needed);
  }
  return grid;
}

class BoardOrderJourney : public Journey {
 protected:
  void SetUp() override { player.EnterIsland(); }
};

TEST_F(BoardOrderJourney, AnOrderThatCannotBeReadIsRefused) {
  auto unknown = Order();
  unknown.orderId = 99;
  EXPECT_THROW(OrderData(unknown, {}), std::runtime_error);
  EXPECT_THROW(OrderData(Order(3), {}), std::out_of_range);
  // Two entries for the same item are refused, not added up to three wheat.
  EXPECT_THROW(OrderData(Order(0, {{kWheat, 1}, {kWheat, 2}}), {}), std::invalid_argument);
}

TEST_F(BoardOrderJourney, RewardsFollowTheQualityAndTheBoard) {
  const OrderData normal(Order(0), {});
  EXPECT_THAT(normal.RewardCurrencies(),
              ElementsAre(Pair(CurrencyType::Ex, 4), Pair(CurrencyType::Co, 14)));
  // The grid does carry item 1601, but at quality 0 it is reported as a pair of zeros.
  EXPECT_EQ(normal.RewardItem(), std::make_pair(0, 0));

  const OrderData epic(Order(2), {});
  EXPECT_TRUE(epic.RewardCurrencies().empty());
  EXPECT_EQ(epic.RewardItem(), std::make_pair(1601, 2));

  auto beachGrid = Order<protos::OrderElvesGrid>(1);
  beachGrid.orderId = 1;
  const BeachMarketData beach(beachGrid, {});
  // A beach order lists its item among the currencies, ahead of the rest, and the grid's 14 coins
  // do not appear.
  EXPECT_THAT(beach.RewardCurrencies(), ElementsAre(Pair(1601, 2), Pair(4, 4)));
}

TEST_F(BoardOrderJourney, AStatusFollowsTheWarehouseExceptForAnAdOrder) {
  // Four wheat is exactly what the player holds, so this order and the next one, needing five, sit
  // on either side of the limit.
  OrderData held(Order(0, {{kWheat, 4}}), {});
  EXPECT_EQ(held.OrderStatus().Get(), OrderStatus::Completed);
  OrderData short_(Order(0, {{kWheat, 5}}), {});
  EXPECT_EQ(short_.OrderStatus().Get(), OrderStatus::Wip);
  OrderData ad(Order(0, {}), {});
  EXPECT_TRUE(ad.AdOrder());
  EXPECT_EQ(ad.OrderStatus().Get(), OrderStatus::Completed);
}

TEST_F(BoardOrderJourney, AWaitThatIsOverAsksForTheNextOrderTwoSecondsLater) {
  auto waiting = Order();
  // The wait ended before the order is built, yet the timer starts at two seconds and the order
  // still counts as waiting until it has asked.
  waiting.countDown = TimeUtil::GetServerSeconds() - 60'000;
  int asked = 0;
  const auto order =
      MakeRef<OrderData>(waiting, Callback<void(int)>(kNoOwner, [&](int id) { asked = id; }));
  EXPECT_TRUE(order->IsWaitRefreshing());
  EXPECT_EQ(order->GetRefreshTimerSecond(), 2);
  player.Wait(2.5);
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(order->IsWaitRefreshing());
}

}  // namespace
}  // namespace thornvale
