#include <gtest/gtest.h>

#include <set>

#include "protos/dart.h"
#include "protos/fane.h"
#include "protos/offer_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kDart = 43040058;
constexpr int kHammer = 43040059;
constexpr int kWood = 1503;
constexpr int kPrizes = 10;
constexpr int kDiamonds = 2;

class DartAndFaneSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override { client.LogIn(); }
  void Runs(int type, int group, int item, int held) {
    server.Arrange(client.uid, [=](Player& player) {
      thornvale::RunAlone(player, type, group)->giftGroupId = group;
      Grant(player, Items(item, held));
    });
  }
  int Held(int cid) {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = Stock(player, cid); });
    return held;
  }
  int DiamondsHeld() {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = Balance(player, kDiamonds); });
    return held;
  }
  WireClient::Response Open(const std::string& cell) {
    protos::OpenGridFaneActivity_C open;
    open.grid = cell;
    return client.Ask(open);
  }
};

// Each throw spends one dart and wins a prize not won before; the stages pay as the wins reach
// their counts, and a board with every prize won takes no more throws.
TEST_F(DartAndFaneSandbox, EachThrowSpendsADartAndWinsEveryPrizeOnce) {
  EXPECT_EQ(client.Ask(protos::TryDartUse_C{})->state, kLocked);
  Runs(58, 5801, kDart, 1);
  std::set<int> prizes;
  int darts = 1;
  for (int thrown = 1; thrown <= kPrizes; ++thrown) {
    if (Held(kDart) == 0) {
      EXPECT_EQ(client.Ask(protos::TryDartUse_C{})->state, kNotEnoughItems) << thrown;
      server.Arrange(client.uid, [](Player& player) { Grant(player, Items(kDart, 1)); });
    }
    darts = Held(kDart);
    const auto response = client.Ask(protos::TryDartUse_C{});
    ASSERT_EQ(response->state, 0) << thrown;
    const auto reply = ReplyOf<protos::TryDartUse_S>(response);
    EXPECT_FALSE(reply->assets.empty());
    EXPECT_EQ(reply->dartBean->getRewardIds.size(), static_cast<size_t>(thrown));
    EXPECT_EQ(reply->dartBean->getRewardIds.back(), reply->rewardId);
    EXPECT_EQ(reply->stageAssets.empty(), thrown != 3 && thrown != 6 && thrown != 10) << thrown;
    prizes.insert(reply->rewardId);
    const bool wonADart = reply->rewardId == 580107;
    EXPECT_EQ(Held(kDart), darts - 1 + (wonADart ? 2 : 0)) << thrown;
  }
  EXPECT_EQ(prizes.size(), static_cast<size_t>(kPrizes));
  server.Arrange(client.uid, [](Player& player) { Grant(player, Items(kDart, 1)); });
  EXPECT_EQ(client.Ask(protos::TryDartUse_C{})->state, kLimitReached);

  const auto data = ReplyOf<protos::TryGetDartData_S>(client.Ask(protos::TryGetDartData_C{}));
  EXPECT_EQ(data->dartBean->groupId, 5801);
  EXPECT_EQ(data->dartBean->getRewardIds.size(), static_cast<size_t>(kPrizes));
}

// The first floor hides a bell at 0_0, a lamp over 1_0 and 1_1, a scroll over 2_0 and 3_0, wood at
// 0_1 and coins at 2_1. Each tile costs a hammer; a relic is collected once all its tiles are
// broken, a pillar is raised once, and the last relic of a floor pays what the floor still hid and
// opens the next.
TEST_F(DartAndFaneSandbox, BrokenTilesCollectRelicsRaisePillarsAndOpenTheNextFloor) {
  Runs(59, 5901, kHammer, 8);
  const auto first =
      ReplyOf<protos::TryGetFaneActivityData_S>(client.Ask(protos::TryGetFaneActivityData_C{}))
          ->faneDataBean;
  EXPECT_EQ(first->levelId, 590101);
  ASSERT_EQ(first->gameDataBean.size(), 5u);
  EXPECT_EQ(first->gameDataBean[1]->gridList, (std::vector<std::string>{"1_0", "1_1"}));

  EXPECT_EQ(Open("4_0")->state, kBadRequest);
  EXPECT_EQ(Open("0_3")->state, kBadRequest);
  const auto bell = ReplyOf<protos::OpenGridFaneActivity_S>(Open("0_0"));
  ASSERT_NE(bell->assets, nullptr);
  EXPECT_EQ(bell->assets->AssetsCid, 590101);
  EXPECT_EQ(Open("0_0")->state, kLimitReached);
  EXPECT_EQ(Held(kHammer), 7);

  EXPECT_EQ(ReplyOf<protos::OpenGridFaneActivity_S>(Open("1_0"))->assets, nullptr);
  const int diamonds = DiamondsHeld();
  const auto lamp = ReplyOf<protos::OpenGridFaneActivity_S>(Open("1_1"));
  EXPECT_EQ(lamp->assets->AssetsCid, 590102);
  EXPECT_EQ(lamp->faneDataBean->stageId, std::vector<int>{590101});
  EXPECT_FALSE(lamp->stageAssets.empty());
  EXPECT_TRUE(lamp->remainAssets.empty());
  EXPECT_EQ(lamp->faneDataBean->gameDataBean.size(), 3u);

  const int wood = Held(kWood);
  Open("2_0");
  const auto scroll = ReplyOf<protos::OpenGridFaneActivity_S>(Open("3_0"));
  EXPECT_EQ(scroll->assets->AssetsCid, 590103);
  EXPECT_TRUE(scroll->stageAssets.empty());
  EXPECT_EQ(scroll->remainAssets.size(), 2u);
  EXPECT_EQ(Held(kWood), wood + 3);
  EXPECT_EQ(scroll->faneDataBean->levelId, 590102);
  EXPECT_TRUE(scroll->faneDataBean->openGrid.empty());
  EXPECT_EQ(lamp->faneDataBean->collectItemList.size(), 2u);
  EXPECT_TRUE(scroll->faneDataBean->collectItemList.empty());
  EXPECT_EQ(scroll->faneDataBean->gameDataBean.size(), 6u);
  EXPECT_EQ(Held(kHammer), 3);
  EXPECT_GE(DiamondsHeld(), diamonds);

  server.Arrange(client.uid, [](Player& player) { SetHeld(player, Items(kHammer, 0)); });
  EXPECT_EQ(Open("0_0")->state, kNotEnoughItems);
}

// Energy spent while both run earns each its item by its own measure, and each spending is told as
// a record of how far the next item is.
TEST_F(DartAndFaneSandbox, EnergySpentEarnsDartsAndHammersByTheirMeasures) {
  Runs(58, 5801, kDart, 0);
  Runs(59, 5901, kHammer, 0);
  std::vector<Ref<protos::CommonCostViGiftBean>> told;
  server.Arrange(client.uid, [&](Player& player) {
    Profile(player).level = 6;
    Grant(player, Energy(200));
    Pay(player, Energy(30));
    Pay(player, Energy(75));
    told = player.updates->commonCostViGiftBean;
  });
  EXPECT_EQ(Held(kDart), 2);
  EXPECT_EQ(Held(kHammer), 4);
  ASSERT_EQ(told.size(), 4u);
  EXPECT_EQ(told[0]->type, 58);
  EXPECT_EQ(told[0]->curCostVi, 30);
  EXPECT_EQ(told[0]->maxVi, 40);
  EXPECT_EQ(told[2]->type, 58);
  EXPECT_EQ(told[2]->curCostVi, 25);
  EXPECT_EQ(told[2]->getItemNum, 2);
  EXPECT_EQ(told[3]->type, 59);
  EXPECT_EQ(told[3]->curCostVi, 5);
  EXPECT_EQ(told[3]->getItemNum, 4);
  EXPECT_EQ(told[3]->showNum, 4);
}

}  // namespace
}  // namespace sandbox
