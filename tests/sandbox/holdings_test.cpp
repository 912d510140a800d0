#include <gtest/gtest.h>

#include "protos/currency.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

protos::CurrencyChangedUseDi_C CoinsForDiamonds(int coins, int diamonds) {
  protos::CurrencyChangedUseDi_C request;
  request.useDi = diamonds;
  const auto entry = request.content.emplace_back(engine::MakeRef<protos::Currency>());
  entry->type = kCoins;
  entry->num = coins;
  return request;
}

// A planting drag that has run out of coins buys the rest with diamonds before it plants.
TEST(HoldingsSandbox, SellsCoinsForTheDiamondsThatTheyAreWorth) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  int coins = 0;
  int diamonds = 0;
  const auto balances = [&] {
    server.Inspect(client.uid, [&](Player& player) {
      coins = Balance(player, kCoins);
      diamonds = Balance(player, kDiamonds);
    });
  };
  balances();
  const int coinsBefore = coins;
  const int diamondsBefore = diamonds;

  constexpr int kCoinsForADiamond = 20;
  EXPECT_EQ(client.Ask(CoinsForDiamonds(3, 0))->state, kBadRequest);
  const int tooDear = diamondsBefore + 1;
  EXPECT_EQ(client.Ask(CoinsForDiamonds(kCoinsForADiamond * tooDear, tooDear))->state,
            kNotEnoughDiamonds);
  balances();
  EXPECT_EQ(coins, coinsBefore);

  // Three coins are worth one diamond, and an offer of more takes no more.
  const auto bought = client.Ask(CoinsForDiamonds(3, 2));
  ASSERT_EQ(bought->state, 0);
  const auto reply = ReplyOf<protos::CurrencyChangedUseDi_S>(bought);
  EXPECT_TRUE(reply->result);
  EXPECT_EQ(reply->diValue, 1);
  balances();
  EXPECT_EQ(coins, coinsBefore + 3);
  EXPECT_EQ(diamonds, diamondsBefore - 1);
  EXPECT_EQ(TotalOf(bought, kCoins), coins);
}

}  // namespace
}  // namespace sandbox
