#include <gtest/gtest.h>

#include "protos/gift.h"
#include "protos/purchase.h"
#include "protos/shop.h"
#include "sandbox/blind_boxes.h"
#include "sandbox/heroes.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kBoxPurchase = 15001;
constexpr int kBoxLevel = 6;

int ShelfSize(WireClient& client) {
  protos::GetIAPStorer_C shelf;
  shelf.giftType = 15;
  return static_cast<int>(ReplyOf<protos::GetIAPStorer_S>(client.Ask(shelf))->storer.size());
}

// A hero offer of that group and pack, renewed at that time.
Ref<protos::TriggerCycleShopBean> OfferAHero(Player& player, int group, int pack,
                                             int64_t refreshTime) {
  auto hero = MakeRef<protos::TriggerCycleShopBean>();
  hero->groupId = group;
  hero->shopId = pack;
  hero->refreshTime = refreshTime;
  player.Part<BlindBoxes>().heroes.push_back(hero);
  return hero;
}

// A box is sold from its era level up to its limit, and then leaves the shelf.
TEST(BlindBoxSandbox, SellsABoxFromItsLevelUpToItsLimit) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  protos::CreateOrder_C order;
  order.purchaseId = kBoxPurchase;
  EXPECT_EQ(ShelfSize(client), 0);
  EXPECT_EQ(client.Ask(order)->state, kLocked);

  server.Arrange(client.uid, [](Player& player) { Profile(player).ageLevel = kBoxLevel; });
  EXPECT_EQ(ShelfSize(client), 2);  // The normal box and the gathering box.
  for (int bought = 1; bought <= 3; ++bought) {
    const auto asked = client.Ask(order);
    ASSERT_EQ(asked->state, 0) << bought;
    const auto created = ReplyOf<protos::CreateOrder_S>(asked);
    protos::ConfirmPayOrder_C confirm;
    confirm.insideOrderId = created->insideOrderId;
    confirm.insideSid = created->insideSid;
    const auto answered = client.Ask(confirm);
    ASSERT_EQ(answered->state, 0);
    const auto paid = ReplyOf<protos::ConfirmPayOrder_S>(answered);
    EXPECT_EQ(paid->assets.size(), 3u);
    ASSERT_EQ(paid->boxRandomList.size(), 1u);
    EXPECT_EQ(paid->boxRandomList.front()->assets.size(), 1u);
    // The last box leaves the shelf, so the result names only the slot it left.
    EXPECT_EQ(paid->json.find("\"info\"") == std::string::npos, bought == 3) << bought;
  }
  EXPECT_EQ(ShelfSize(client), 1);
  EXPECT_EQ(client.Ask(order)->state, kLimitReached);
}

// A hero offer that the client finds less than a second from its refresh is renewed at once, so
// that the client's request at once is not answered with the same stale offer.
TEST(BlindBoxSandbox, RenewsAHeroOfferDueWithinASecond) {
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    OfferAHero(player, 3, 15001, WiredSandbox::kNow + 400)->isPay = true;
  });
  protos::TriggerCycleShop_C refresh;
  refresh.groupId = 3;
  const auto answered = client.Ask(refresh);
  ASSERT_EQ(answered->state, 0);
  ASSERT_EQ(answered->updates->triggerCycleShopBean.size(), 1u);
  EXPECT_GT(answered->updates->triggerCycleShopBean.front()->refreshTime,
            WiredSandbox::kNow + 1000);
  EXPECT_FALSE(answered->updates->triggerCycleShopBean.front()->isPay);
}

// Fern, once bought, is the player's for good: a new day renews her offer's time but keeps it
// bought, and an order for her pack is refused, so that no player has her twice.
TEST(BlindBoxSandbox, KeepsTheOfferOfAnOwnedHeroBought) {
  constexpr int kFernPack = 15005;
  constexpr int kFern = 18023;
  WiredSandbox wired;
  auto& [server, client] = wired;
  client.LogIn();
  server.Arrange(client.uid, [](Player& player) {
    OfferAHero(player, 1, kFernPack, WiredSandbox::kNow - 1000);
    AddCharacter(player, kFern);
  });
  protos::TriggerCycleShop_C refresh;
  refresh.groupId = 1;
  const auto answered = client.Ask(refresh);
  ASSERT_EQ(answered->state, 0);
  ASSERT_EQ(answered->updates->triggerCycleShopBean.size(), 1u);
  EXPECT_GT(answered->updates->triggerCycleShopBean.front()->refreshTime, WiredSandbox::kNow);
  EXPECT_TRUE(answered->updates->triggerCycleShopBean.front()->isPay);

  server.Arrange(client.uid, [](Player& player) {
    player.Part<BlindBoxes>().heroes.front()->isPay = false;  // As a save of an earlier day holds.
  });
  protos::CreateOrder_C order;
  order.purchaseId = kFernPack;
  EXPECT_EQ(client.Ask(order)->state, kLimitReached);
}

}  // namespace
}  // namespace sandbox
