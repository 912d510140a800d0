/*
 * Buys one offer over the wire until it is refused, then a dearer one, and reads the points left
 * from the player's save. The activity runs alone under type 13, the type that each request names.
 */
#include <gtest/gtest.h>

#include "protos/points_exchange.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kPoints = 43040007;
constexpr int kThriceOffer = 1301;

// An offer is sold as often as its row allows, and only for its price.
TEST(PointsExchangeSandbox, SellsAnOfferUpToItsLimitAndOnlyForItsPrice) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    thornvale::RunAlone(player, 13, 1399);
    // Seventy points fall to ten over three sales, so each takes 20. The fourth request finds too
    // few points as well, yet is refused for the limit, which therefore goes before the price.
    Grant(player, Items(kPoints, 70));
  });
  protos::TryExchangeItem_C exchange;
  exchange.activityType = 13;
  exchange.exchangeId = kThriceOffer;
  for (int taken = 1; taken <= 3; ++taken) EXPECT_EQ(client.Ask(exchange)->state, 0) << taken;
  EXPECT_EQ(client.Ask(exchange)->state, kLimitReached);

  exchange.exchangeId = 1302;  // 50 points, and 10 are left.
  EXPECT_EQ(client.Ask(exchange)->state, kNotEnoughItems);
  int points = 0;
  server.Inspect(client.uid, [&](Player& player) { points = Stock(player, kPoints); });
  EXPECT_EQ(points, 10);
}

}  // namespace
}  // namespace sandbox
