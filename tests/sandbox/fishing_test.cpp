/*
 * Plays the fishing game over the wire: nets that catch ten fish at once, casts that hook one
 * fish, a goal's reward, nets earned by spending energy, and worms paid by elves. Tests act
 * through the client as a player would, and reach into the player on the server to grant goods or
 * read the stock. A cast and its end are two requests with the hooked fish kept on the server
 * between them, so an end without a cast before it is refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "protos/elves.h"
#include "protos/fishing.h"
#include "protos/item.h"
#include "protos/offer_records.h"
#include "protos/story.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kNet = 43021604;
constexpr int kMinnowFirstCatch = 430300011;
constexpr int kWorm = 43021707;

class FishingSandbox : public testing::Test, protected WiredSandbox {
 protected:
  FishingSandbox() { client.LogIn(); }

  // The call inside is qualified because the bare name would find this method instead of the rule
  // it wraps.
  int Stock(int item) {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = sandbox::Stock(player, item); });
    return held;
  }
  void GiveNets(int count) {
    server.Arrange(client.uid, [count](Player& player) { Grant(player, Items(kNet, count)); });
  }
  // Null stands for a refusal, which lets a loop cast nets until none is left.
  Ref<protos::FishNet_S> Net() {
    protos::FishNet_C net;
    net.groupId = 10;
    const auto reply = client.Ask(net);
    return reply->state == 0 ? ReplyOf<protos::FishNet_S>(reply) : nullptr;
  }

  // The state of the reply to a cast with that bait, and the fish on the hook.
  std::pair<int, int> Cast(int bait) {
    protos::FishStart_C cast;
    cast.groupId = 10;
    cast.baitId = bait;
    const auto reply = client.Ask(cast);
    if (reply->state != 0) return {reply->state, 0};
    return {0, ReplyOf<protos::FishStart_S>(reply)->fishId};
  }
  // The reply is null whenever the state is not 0, so check the state before reading it.
  std::pair<int, Ref<protos::FishEnd_S>> End(bool landed) {
    protos::FishEnd_C end;
    end.isSuccess = landed;
    const auto reply = client.Ask(end);
    if (reply->state != 0) return {reply->state, nullptr};
    return {0, ReplyOf<protos::FishEnd_S>(reply)};
  }
};

TEST_F(FishingSandbox, ANetTakesOneNetAndGrantsItsTenFishWithTheirSizes) {
  EXPECT_FALSE(Net());
  GiveNets(1);
  const auto catch_ = Net();
  ASSERT_TRUE(catch_);
  ASSERT_EQ(catch_->fishInfo.size(), 10u);
  EXPECT_EQ(Stock(kNet), 0);
  int held = 0;
  // Sums the stock of twelve kinds of fish; the total is the catch alone because the player held
  // none of them before.
  for (int id = 43030001; id <= 43030012; ++id) held += Stock(id);
  EXPECT_EQ(held, 10);
  // Only the first of each kind is new.
  std::set<int> seen;
  for (const auto& fish : catch_->fishInfo) {
    EXPECT_GT(fish->fishSize, 0);
    // The insert succeeds only for a kind not yet met in this catch: for kinds A, B, A the flags
    // must be true, true, false. This works because the account has caught nothing earlier.
    EXPECT_EQ(fish->isNew, seen.insert(fish->fishId).second) << fish->fishId;
  }
}

TEST_F(FishingSandbox, AGoalPaysOnceAndTheFreeNetComesOnce) {
  protos::GetFishAchievementReward_C claim;
  claim.aid = kMinnowFirstCatch;
  EXPECT_EQ(client.Ask(claim)->state, kNotReady);

  protos::SaveRecordData_C record;
  record.recordData = MakeRef<protos::RecordData>();
  record.recordData->dataKey = record.recordData->dataValue = "SaveGetedNet";
  ASSERT_EQ(client.Ask(record)->state, 0);
  // The repeated record is accepted like the first but brings no second net, so the stock below is
  // 1 and not 2.
  ASSERT_EQ(client.Ask(record)->state, 0);
  EXPECT_EQ(Stock(kNet), 1);

  GiveNets(30);
  // The catch is drawn, so nets are cast until this fish turns up or they run out: at most 31, the
  // free one and the thirty given. The assertion after the loop tells which of the two ended it.
  while (Stock(43030001) == 0 && Net()) {
  }
  ASSERT_GT(Stock(43030001), 0);
  EXPECT_EQ(client.Ask(claim)->state, 0);
  // A goal already paid answers with the same state as one not yet reached.
  EXPECT_EQ(client.Ask(claim)->state, kNotReady);
}

// Energy spent while fishing runs earns a net for each fifty, and the updates tell how far the next
// one is; the spendings of one request add up in one record.
TEST_F(FishingSandbox, EnergySpentEarnsANetForEachFiftyAndTellsHowFarTheNextIs) {
  // Holds copies taken after each payment; pointers to the shared record would show the later
  // totals twice.
  std::vector<protos::FishingGiftBean> told;
  server.Arrange(client.uid, [&](Player& player) {
    Grant(player, Energy(200));
    Pay(player, Energy(30));
    told.push_back(*player.updates->fishingGiftBean);
    Pay(player, Energy(75));
    told.push_back(*player.updates->fishingGiftBean);
  });
  ASSERT_EQ(told.size(), 2u);
  EXPECT_EQ(told[0].curCostVi, 30);
  EXPECT_EQ(told[0].maxVi, 50);
  EXPECT_EQ(told[0].getItemNum, 0);
  // The two payments make 30 + 75 = 105, which passes 50 and 100 for two nets and leaves 5 towards
  // the third.
  EXPECT_EQ(told[1].curCostVi, 5);
  EXPECT_EQ(told[1].costVi, 105);
  EXPECT_EQ(told[1].getItemNum, 2);
  EXPECT_EQ(Stock(kNet), 2);
  // Energy gained earns nothing.
  server.Arrange(client.uid, [](Player& player) { Grant(player, Energy(100)); });
  EXPECT_EQ(Stock(kNet), 2);
}

// A cast takes one bait and hooks a fish; landing it grants that fish once, and a bite that ends
// without it grants nothing.
TEST_F(FishingSandbox, ACastTakesABaitAndOnlyALandedBiteGrantsItsFish) {
  EXPECT_EQ(End(true).first, kNotReady);
  EXPECT_EQ(Cast(kWorm).first, kNotEnoughItems);
  server.Arrange(client.uid, [](Player& player) { Grant(player, Items(kWorm, 2)); });

  const auto [cast, hooked] = Cast(kWorm);
  ASSERT_EQ(cast, 0);
  EXPECT_EQ(Stock(kWorm), 1);
  const int before = Stock(hooked);
  const auto [state, landed] = End(true);
  ASSERT_EQ(state, 0);
  ASSERT_TRUE(landed->isSuccess && landed->fishInfo);
  EXPECT_EQ(landed->fishInfo->fishId, hooked);
  EXPECT_TRUE(landed->fishInfo->isNew);
  EXPECT_GT(landed->fishInfo->fishSize, 0);
  EXPECT_EQ(Stock(hooked), before + 1);
  // Landing the fish cleared the hook, so asking again cannot grant it twice.
  EXPECT_EQ(End(true).first, kNotReady);

  const auto [again, lost] = Cast(kWorm);
  ASSERT_EQ(again, 0);
  // Read between the cast and its end, so that a fish granted by either a wrong end or a late one
  // would show as a difference.
  const int held = Stock(lost);
  const auto [escaped, gone] = End(false);
  ASSERT_EQ(escaped, 0);
  EXPECT_FALSE(gone->isSuccess);
  EXPECT_EQ(Stock(lost), held);
  // The escaped bite cleared the hook too; it cannot be landed afterwards.
  EXPECT_EQ(End(true).first, kNotReady);
}

// The guide's cast without bait is free once.
TEST_F(FishingSandbox, OnlyTheFirstCastMayGoWithoutBait) {
  // Bait 0 means a cast without bait.
  EXPECT_EQ(Cast(0).first, 0);
  EXPECT_EQ(End(true).first, 0);
  EXPECT_EQ(Cast(0).first, kNotEnoughItems);
}

// The tackle's way to more bait leads to the elves at the pier, and some of them pay in worms.
TEST_F(FishingSandbox, SomeElvesAtThePierPayInWorms) {
  constexpr int kSendAway = 2;
  constexpr int kGive = 1;
  server.Arrange(client.uid, [](Player& player) { Profile(player).ageLevel = 3; });
  // The underscore at the end keeps a longer id that merely begins with these digits from
  // matching.
  const std::string worms = "1_" + std::to_string(kWorm) + "_";
  const auto paysWorms = [&](const Ref<protos::Elves>& elf) {
    return elf->reward.find(worms) != std::string::npos;
  };
  const auto waiting = [&] {
    return client.Ask(protos::GetElvesByLevel_C{})->updates->elvesData->elves;
  };
  auto elves = waiting();
  ASSERT_FALSE(elves.empty());
  // Rewards differ from elf to elf, so the first in the list is sent away and the list read again
  // until one pays in worms. Thirty tries bound the loop.
  for (int sentAway = 0; sentAway < 30 && std::ranges::none_of(elves, paysWorms); ++sentAway) {
    protos::TryFinishOrder_C away;
    away.state = kSendAway;
    away.elvesSid = elves.front()->elvesSid;
    ASSERT_EQ(client.Ask(away)->state, 0);
    elves = waiting();
  }
  // An iterator into the list, so the list must not be replaced while it is still in use below.
  const auto elf = std::ranges::find_if(elves, paysWorms);
  ASSERT_NE(elf, elves.end()) << "no elf pays in worms";
  EXPECT_EQ((*elf)->needCount, 4) << "as many wheat as its order asks";

  const int held = Stock(kWorm);
  server.Arrange(client.uid, [&](Player& player) {
    Grant(player, Items((*elf)->needItem, (*elf)->needCount));
  });
  protos::TryFinishOrder_C give;
  give.state = kGive;
  give.elvesSid = (*elf)->elvesSid;
  ASSERT_EQ(client.Ask(give)->state, 0);
  // Only a rise is checked, since the size of the reward is not fixed here.
  EXPECT_GT(Stock(kWorm), held);
}

}  // namespace
}  // namespace sandbox
