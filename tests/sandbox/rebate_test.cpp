#include <gtest/gtest.h>

#include "protos/purchase.h"
#include "protos/rebate.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kGroup = 401;
constexpr int kDiscountAsset = 7;
constexpr int kFifthOffDiamonds = 2001;

int Claim(WireClient& client, int way) {
  protos::getRebate_C claim;
  claim.activityGroupId = kGroup;
  claim.getType = way;
  return client.Ask(claim)->state;
}

// A step is claimed only once its mark is reached, only in a way its row lists, and once.
TEST(RebateSandbox, ClaimsAStepOnceAtItsMarkInAWayItsRowLists) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  EXPECT_EQ(Claim(client, 1), kNotFound);
  const auto spend = [&](int coins) {
    server.Arrange(client.uid, [coins](Player& player) {
      Grant(player, Coins(coins));
      Pay(player, Coins(coins));
    });
  };
  server.Arrange(client.uid, [](Player& player) { thornvale::RunAlone(player, 4, kGroup); });
  spend(90);
  EXPECT_EQ(Claim(client, 1), kNotReady);
  spend(10);
  EXPECT_EQ(Claim(client, 3), kBadRequest);  // The first step is free or after an ad.
  EXPECT_EQ(Claim(client, 2), 0);
  spend(200);
  EXPECT_EQ(Claim(client, 1), kBadRequest);  // The second is for diamonds or by the store.
  protos::CreateOrder_C order;
  order.purchaseId = 15003;
  EXPECT_EQ(client.Ask(order)->state, 0);
  EXPECT_EQ(Claim(client, 3), 0);
  // The step that it bought is claimed already, and the next one is not reached.
  EXPECT_EQ(client.Ask(order)->state, kNotReady);
  EXPECT_EQ(Claim(client, 1), kNotReady);
}

// The jar's diamond price reads lower while diamonds cost less, and the claim takes what it reads.
TEST(RebateSandbox, ADiamondClaimTakesThePriceThatARunningDiscountLeaves) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  int diamonds = 0;
  const auto spend = [&](int coins) {
    server.Arrange(client.uid, [&, coins](Player& player) {
      Grant(player, Coins(coins));
      Pay(player, Coins(coins));
      diamonds = Balance(player, kDiamonds);
    });
  };
  server.Arrange(client.uid, [](Player& player) {
    thornvale::RunAlone(player, 4, kGroup);
    Grant(player, Asset{kDiscountAsset, kFifthOffDiamonds, 60});
  });
  spend(100);
  ASSERT_EQ(Claim(client, 1), 0);
  spend(200);
  ASSERT_EQ(Claim(client, 3), 0);
  server.Inspect(client.uid, [&](Player& player) {
    EXPECT_EQ(Balance(player, kDiamonds), diamonds - 16);  // Twenty, a fifth off.
  });
}

}  // namespace
}  // namespace sandbox
