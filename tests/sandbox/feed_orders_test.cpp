/*
 * Feeds one people house over the wire until it has had its day's meals, then moves the clock on
 * by a day and checks that the count starts again. The fixture owns the clock that the server
 * reads, so time passes only where a test adds to it. Feed reads the open order, grants just what
 * that order wants and then finishes it, so a refusal is not for want of goods.
 */
#include <gtest/gtest.h>

#include <string>

#include "protos/farm.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int kCabin = 830101;  // Eats three meals a day, 120 s apart.
constexpr int kCabinMeals = 3;
constexpr int64_t kAfterTheCountdown = 121'000;

// A sandbox whose clock the test moves on, and the player's first people house.
class FeedOrderSandbox : public ::testing::Test {
 protected:
  // Declared before the server because members are built in this order and the server's clock
  // reads this one.
  int64_t now = 1'700'000'000'000;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [this] { return now; }}};
  WireClient client{[this](const HttpRequest& request) { return server.Handle(request); }};
  std::string house;

  void SetUp() override {
    client.LogIn();
    server.Inspect(client.uid,
                   [&](Player& player) { house = BuildingsOfKind(player, kCabin).at(0)->sid; });
  }

  Ref<protos::FeedOrderInfo> Order() {
    const auto reply = ReplyOf<protos::GetFeedOrders_S>(client.Ask(protos::GetFeedOrders_C{}));
    for (const auto& info : reply->infos) {
      if (info->sid == house) return info;
    }
    return nullptr;
  }

  // Hands the house what it asks for; the refusal's state, 0 when it ate.
  int Feed() {
    const Ref<protos::FeedOrderInfo> order = Order();
    server.Arrange(client.uid,
                   [&](Player& player) { Grant(player, Items(order->itemId, order->itemNum)); });
    protos::TryFinishFeedOrder_C feed;
    feed.sid = house;
    return client.Ask(feed)->state;
  }
};

TEST_F(FeedOrderSandbox, AHouseThatAteItsFillAsksAgainOnTheNextDay) {
  for (int meal = 0; meal < kCabinMeals; ++meal) {
    ASSERT_EQ(Feed(), 0) << "meal " << meal;
    // One second more than the 120 s wait, so the next meal is not refused for coming too early.
    now += kAfterTheCountdown;
  }
  EXPECT_EQ(Order()->current, kCabinMeals);
  EXPECT_EQ(Feed(), kLimitReached);

  // A full day crosses one midnight whatever the hour of the start.
  now += kDayMs;
  EXPECT_EQ(Order()->current, 0);
  EXPECT_EQ(Feed(), 0);
  EXPECT_EQ(Order()->current, 1);
}

}  // namespace
}  // namespace sandbox
