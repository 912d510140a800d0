#include <gtest/gtest.h>

#include "protos/building.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/server.h"
#include "tables/Item.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kSkinCoin = 43040006;
constexpr int kHotTab = 1;      // Skins only.
constexpr int kSpecialTab = 3;  // A bench to place and a gift of skin coins.
constexpr int kBench = 850003;

// A skin raises the island's prosperity as it is bought; a decoration bought into stock raises it
// only as it is put down, so that it is never counted twice.
TEST(SkinShopSandbox, SkinsRaiseTheScoreAsTheyAreBoughtAndDecorationsOnlyAsTheyArePutDown) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    Grant(player, Items(kSkinCoin, 1000));
    Grant(player, Coins(1000));
    Grant(player, Diamonds(100));
  });
  protos::BuildingSkinShopBuy_C request;
  request.buyMode = kSpecialTab;
  const auto prosperity = [&] {
    return wired.Look([](Player& player) { return Profile(player).prosperNum; });
  };
  const int before = prosperity();
  ASSERT_EQ(client.Ask(request)->state, 0);
  EXPECT_EQ(prosperity(), before) << "the bench is only in stock";
  server.Inspect(client.uid, [](Player& player) { EXPECT_EQ(Stock(player, kBench), 1); });

  request.buyMode = kHotTab;
  ASSERT_EQ(client.Ask(request)->state, 0);
  const int skins = wired.Look([](Player& player) {
    int sum = 0;
    for (const int skin : {880002, 880012, 880022})
      sum += player.Row<thornvale::Item_items>(skin)->prosper;
    return sum;
  });
  ASSERT_GT(skins, 0);
  EXPECT_EQ(prosperity(), before + skins);
}

}  // namespace
}  // namespace sandbox
