#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "protos/market.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/server.h"
#include "tests/support/paths.h"
#include "tests/support/wire_client.h"

namespace sandbox {
namespace {

constexpr int kTopEra = 6;  // Every stall of the market is open to it.
constexpr int kStallsToBuy = 5;

// A box lists each of its goods once, however often the draw gave it: "rope 1, plank 2, rope 1"
// is one rope entry of 2 beside the planks.
TEST(MarketSandbox, ABoxListsEachOfItsGoodsOnce) {
  int64_t now = 1'700'000'000'000;
  Server server{
      {.packedContent = thornvale::BuildFolder() / "packed", .clock = [&] { return now; }}};
  WireClient client{[&](const HttpRequest& request) { return server.Handle(request); }};
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    Profile(player).ageLevel = kTopEra;
    Grant(player, Diamonds(1'000'000));
  });
  client.LogIn();
  for (int stall = 0; stall < kStallsToBuy; ++stall)
    ASSERT_EQ(client.Ask(protos::TryAddNewGrid_C{})->state, 0);

  int boxes = 0;
  for (int round = 0; round < 100; ++round) {
    protos::TryRefreshMarketGrid_C refresh;
    refresh.isPay = true;
    const auto response = client.Ask(refresh);
    ASSERT_EQ(response->state, 0);
    for (const auto& stall : response->updates->marketBean->gridBeans) {
      if (!stall->isBox) continue;
      ++boxes;
      std::set<int> listed;
      for (const auto& good : stall->assetsBean)
        EXPECT_TRUE(listed.insert(good->AssetsCid).second)
            << "good " << good->AssetsCid << " listed twice";
    }
  }
  EXPECT_GT(boxes, 20);
}

}  // namespace
}  // namespace sandbox
