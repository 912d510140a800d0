#include "instances/time_limit_duplicate_data_module.h"
#include "core/game.h"
#include "core/game_app.h"
#include "net/net_manager.h"
#include "net/net_response_package.h"
#include "protos/duplicate.h"
#include "protos/ranking.h"
#include "tables/LimitTimeActivity.h"
#include "tests/support/journey.h"
#include "tests/support/lantern_cove.h"

namespace thornvale {
namespace {

using lantern_cove::kCove;
using lantern_cove::kReef;
constexpr int kGroupSize = 20;

class DuplicateDataJourney : public Journey {
 protected:
  void SetUp() override {
    server.SetLevel(3);
    server.Arrange([](sandbox::Player& farmer) {
      const auto run = lantern_cove::Runs(farmer);
      run->seasonId = 7;
      run->instanceIdList = {kCove, kReef};
    });
    player.EnterIsland();
    player.WaitUntilQuiet();
  }
  Ref<TimeLimitDuplicateDataModule> Duplicates() {
    return GameApp::Resolve<TimeLimitDuplicateDataModule>();
  }
  Ref<LimitTimeActivity_ActivityData> Cove() { return LimitTimeActivity_ActivityData::Get(kCove); }
  std::vector<std::string> TaskIds() {
    std::vector<std::string> ids;
    for (const auto& task : Duplicates()->GetInstanceTaskList(kCove)) ids.push_back(task->taskID);
    return ids;
  }
  void Plant(int times) { lantern_cove::Plant(server, player, times); }
};

// The login brings the tasks and asks for them once more; within ten seconds a chain's task and
// ranking requests send nothing and share one record, after them they send again.
TEST_F(DuplicateDataJourney, AChainIsAskedForAtMostOnceInTenSeconds) {
  EXPECT_EQ(TaskIds(), (std::vector<std::string>{"4011", "4012", "4013"}));
  EXPECT_EQ(server.Count<protos::GetDuplicateAward_C>(), 1);
  ASSERT_EQ(Duplicates()->GetInstanceGiftList(kCove).size(), 3U);

  player.Wait(1);
  const auto tasks = Duplicates()->RequestTaskRewards(Cove());
  const auto rankings = Duplicates()->RequestGroupRankings(Cove());
  player.WaitUntilQuiet();
  EXPECT_EQ(tasks, rankings);
  EXPECT_EQ(tasks->curinstanceid, kCove);
  EXPECT_EQ(server.Count<protos::GetDuplicateAward_C>(), 1);
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 0);

  player.Wait(11);
  Duplicates()->RequestGroupRankings(Cove());
  Duplicates()->RequestGroupRankings(Cove());
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Count<protos::GetGroupPerson_C>(), 1);
  EXPECT_EQ(server.Count<protos::GetRanking_C>(), 1);
  EXPECT_TRUE(rankings->groupRankings);
  EXPECT_TRUE(rankings->finalRankings);
}

// Four people and a group of twenty: the rest are robots; the player's own entry is found.
TEST_F(DuplicateDataJourney, RankingsArePaddedWithRobotsAndTheOwnEntryIsKept) {
  player.Wait(11);
  Duplicates()->RequestGroupRankings(Cove());
  player.WaitUntilQuiet();
  const auto& group = Duplicates()->GetGroupRankingList(kCove);
  ASSERT_EQ(group.size(), static_cast<size_t>(kGroupSize));
  EXPECT_EQ(group[4]->userId, 0);
  EXPECT_EQ(group[4]->ranking, 5);
  EXPECT_EQ(group.back()->ranking, kGroupSize);
  EXPECT_EQ(group.back()->userName, "Nobody yet");
  ASSERT_TRUE(Duplicates()->GetMineGroupRanking(kCove));
  EXPECT_EQ(Duplicates()->GetMineGroupRanking(kCove)->ranking, 4) << "no score yet, behind three";
  EXPECT_EQ(Duplicates()->GetFinalRankingList(kCove).size(), static_cast<size_t>(kGroupSize));
  ASSERT_TRUE(Duplicates()->GetMineFinalRanking(kCove));

  // A group reply of another activity is another feature's.
  protos::GetGroupPerson_S other;
  other.activityType = 7;
  other.instanceId = kCove;
  Game::Event().Dispatch(protos::GetGroupPerson_C::kId, NetResponsePackage::Of(other));
  EXPECT_EQ(Duplicates()->GetGroupRankingList(kCove).size(), static_cast<size_t>(kGroupSize));

  std::vector<std::string> rewards;
  Duplicates()->GetRewardList(kCove, rewards);
  ASSERT_EQ(rewards.size(), static_cast<size_t>(kGroupSize));
  EXPECT_EQ(rewards[0], "0_2_30|0_1_800|1_1001_20");
  EXPECT_EQ(rewards[2], "0_2_20|0_1_500|1_1001_10");
  EXPECT_EQ(rewards[19], "0_1_100");
}

// A pushed task replaces its old record at the end of the list; a claimed task's score opens a
// gift, which pays once.
TEST_F(DuplicateDataJourney, PushedTasksMoveToTheEndAndAScoreOpensAGiftOnce) {
  Plant(3);
  EXPECT_EQ(TaskIds(), (std::vector<std::string>{"4012", "4013", "4011"}));
  EXPECT_EQ(Duplicates()->GetInstanceTaskList(kCove).back()->taskState, 2);
  EXPECT_EQ(Duplicates()->MineRankValue(kCove), 4);

  protos::LimitFinishTask_C claim;
  claim.taskId = "4011";
  claim.activityType = kCove;
  NetManager::Post(claim);
  player.WaitUntilQuiet();
  EXPECT_EQ(Duplicates()->GetInstanceStageScore(kCove), 60);
  EXPECT_EQ(Duplicates()->GetInstanceGiftList(kCove).front()->giftState, 2);

  const int coins = server.Coins();
  protos::TryGetDuplicateGift_C gift;
  gift.giftId = 4021;
  gift.activityType = kCove;
  NetManager::Post(gift);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(Duplicates()->GetInstanceGiftList(kCove).front()->giftState, 0);

  server.ExpectRefusal(sandbox::kNotReady);
  NetManager::Post(gift);
  NetManager::Post(claim);
  player.WaitUntilQuiet();
  EXPECT_EQ(server.Coins(), coins + 200);
  EXPECT_EQ(Duplicates()->GetInstanceStageScore(kCove), 60);
}

// The entry's list holds each island once: the running one, then the season's others.
TEST_F(DuplicateDataJourney, TheSeasonsOtherIslandsAreListedOnceAfterTheRunningOne) {
  const auto items = Duplicates()->GetDuplicateInfoItemsNew();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0]->duplicateID, kCove);
  EXPECT_EQ(items[0]->duplicateState, 1);
  EXPECT_EQ(items[1]->duplicateID, kReef);
  EXPECT_EQ(items[1]->duplicateState, 2);
  const auto& running = Duplicates()->GetDuplicateInfoItems();
  ASSERT_EQ(running.size(), 1U);
  EXPECT_EQ(running[0]->duplicateID, kCove);
  EXPECT_FALSE(Duplicates()->IsGroupPassed(kCove));
  EXPECT_EQ(Duplicates()->GetCurrentActivityId(*Cove()), kCove) << "no map finished yet";
  EXPECT_TRUE(Duplicates()->IsFirstInGroup(7, kCove));
}

// A score gift that the new list shows received flies its reward; of two, only the later of the
// stored order, and a building among its reward is announced. A duplicate with no stored gifts
// flies nothing.
TEST_F(DuplicateDataJourney, AGiftThatTurnedReceivedFliesItsRewardAndAnnouncesItsBuilding) {
  constexpr int kCoinsGift = 4021;
  constexpr int kDiamondsGift = 4022;
  constexpr int kBuildingGift = 4023;
  const auto gift = [](int id, int state) {
    const auto item = MakeRef<protos::DuplicateGiftItem>();
    item->giftID = id;
    item->giftState = state;
    return item;
  };
  Duplicates()->SetDrop({gift(kCoinsGift, 0)}, kReef);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("HudDropView"));

  Duplicates()->SetInstanceGiftList(kCove, {gift(kCoinsGift, 2), gift(kDiamondsGift, 1)});
  Duplicates()->SetDrop({gift(kCoinsGift, 0), gift(kDiamondsGift, 1)}, kCove);
  player.WaitFor("HudDropView", 3);
  player.WaitUntilGone("HudDropView", 10);
  EXPECT_FALSE(player.Sees("GetCustomOrBuildingView"));

  Duplicates()->SetInstanceGiftList(
      kCove, {gift(kCoinsGift, 2), gift(kDiamondsGift, 1), gift(kBuildingGift, 2)});
  Duplicates()->SetDrop({gift(kCoinsGift, 0), gift(kDiamondsGift, 1), gift(kBuildingGift, 0)},
                        kCove);
  player.WaitFor("GetCustomOrBuildingView", 3);
  player.Wait(2);
  player.Shot("duplicate gift building");
}

}  // namespace
}  // namespace thornvale
