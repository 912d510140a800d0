/*
 * Plays the board of nine orders over the wire, from dealing to hand-in, giving up, timing out and
 * the group's boxes. Progress and deadlines are set directly in the player's save, while results
 * are mostly read from replies. A test asks for the board before it changes any grid.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "protos/ranking.h"
#include "protos/scura.h"
#include "sandbox/activities.h"
#include "sandbox/rules/progress.h"
#include "sandbox/scura.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "sandbox/tasks.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int64_t kDayMs = 86'400'000;
constexpr int kScura = 1;
// A grid's state as the replies give it: taken when dealt, used once given up, and offered after a
// reset, until it is taken again.
constexpr int kTaken = 1;
constexpr int kUsed = 2;
constexpr int kOffered = 0;

class ScuraSandbox : public ::testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [](Player& player) {
      thornvale::RunAlone(player, kScura, 199)->giftGroupId = 101;
    });
  }
  engine::Ref<protos::ActivitySikulaData> Board() {
    return ReplyOf<protos::GetQuenloLibraryTask_S>(client.Ask(protos::GetQuenloLibraryTask_C{}))
        ->sikulaData;
  }
  // Every taken order of the board reaches its target.
  void FillAll() {
    // Only grids that the save already holds are filled, so this comes after a call to Board.
    server.Arrange(client.uid, [](Player& player) {
      for (auto& [gridId, grid] : player.Part<ScuraBoard>().grids)
        grid->currentNumber = grid->completeNumber;
    });
  }
  WireClient::Response HandIn() { return client.Ask(protos::FinishTask_C{}); }
};

TEST_F(ScuraSandbox, DealsNineTakenOrdersAndCountsTheirSteps) {
  const auto board = Board();
  ASSERT_EQ(board->quenloLibraryTaskBean.size(), 9u);
  // Grid ids count from 1 and the list from 0: grid 4 is element 3 in the tests below.
  for (int grid = 0; grid < 9; ++grid) {
    EXPECT_EQ(board->quenloLibraryTaskBean[grid]->taskId, grid + 1);
    EXPECT_EQ(board->quenloLibraryTaskBean[grid]->gridState, kTaken);
    EXPECT_EQ(board->quenloLibraryTaskBean[grid]->primaryKey, 101 + grid);
  }
  EXPECT_EQ(board->taskRefreshTime, kNow - 1000 + kDayMs);

  // One planting counts for every order that asks for it, here grids 1 and 6, and leaves grid 3 as
  // it was.
  server.Arrange(client.uid, [](Player& player) { player.Raise(CropPlanted{1001}); });
  const auto after = Board();
  EXPECT_EQ(after->quenloLibraryTaskBean[0]->currentNumber, 1);
  EXPECT_EQ(after->quenloLibraryTaskBean[5]->currentNumber, 1);
  EXPECT_EQ(after->quenloLibraryTaskBean[2]->currentNumber, 0);
}

// The day's limit is the whole board: its last hand-in pays the box, which the board shows until
// the next hand-in opens it, and no later hand-in pays it again.
TEST_F(ScuraSandbox, TheDaysLimitPaysTheBoxOnce) {
  Board();
  FillAll();
  const auto handed = HandIn();
  ASSERT_EQ(handed->state, 0);
  const auto reply = ReplyOf<protos::FinishTask_S>(handed);
  EXPECT_EQ(reply->todayTaskNum, 9);
  EXPECT_EQ(reply->taskBean.size(), 9u);
  EXPECT_EQ(handed->updates->taskBean.size(), 9u);
  EXPECT_EQ(reply->totalNumber, 170);
  // The total after the box is paid. One more diamond given at the end must make exactly one more,
  // which shows that the second hand-in paid nothing.
  const int diamonds = TotalOf(handed, 2);
  EXPECT_FALSE(Board()->assets.empty());

  const auto opened = HandIn();
  EXPECT_TRUE(Board()->assets.empty());
  EXPECT_EQ(ReplyOf<protos::FinishTask_S>(opened)->todayTaskNum, 9);
  EXPECT_TRUE(opened->updates->taskBean.empty());
  EXPECT_EQ(TotalOf(client.Ask(Gift({{2, 1}})), 2), diamonds + 1);
}

// The board's main task ends with the first order handed in.
TEST_F(ScuraSandbox, AnOrderHandedInEndsTheBoardsTask) {
  constexpr int kScuraTask = 4030003;
  // The task is handed out first, so that it is running when the order is handed in.
  server.Arrange(client.uid, [](Player& player) {
    HandOutTask(player, kScuraTask, RunningTasks(player).front());
  });
  Board();
  FillAll();
  ASSERT_EQ(HandIn()->state, 0);
  server.Inspect(client.uid, [](Player& player) {
    EXPECT_THAT(CompletedTasks(player), ::testing::Contains(kScuraTask));
  });
}

TEST_F(ScuraSandbox, AGivenUpGridWaitsAndDiamondsEndTheWait) {
  Board();
  protos::GiveUpTask_C giveUp;
  giveUp.gridId = 4;
  ASSERT_EQ(client.Ask(giveUp)->state, 0);
  EXPECT_EQ(Board()->quenloLibraryTaskBean[3]->gridState, kUsed);
  // A grid already given up can't be given up again while it waits.
  EXPECT_EQ(client.Ask(giveUp)->state, kNotReady);

  protos::ReSetTaskWithGiveTimeFinish_C reset;
  reset.gridId = 4;
  reset.isPay = true;
  // The gift both covers the price of 10 and tells the total from which it is taken.
  const int before = TotalOf(client.Ask(Gift({{2, 50}})), 2);
  const auto paid = client.Ask(reset);
  ASSERT_EQ(paid->state, 0);
  EXPECT_EQ(TotalOf(paid, 2), before - 10);
  EXPECT_EQ(ReplyOf<protos::ReSetTaskWithGiveTimeFinish_S>(paid)->taskBean->gridState, kOffered);

  protos::GetTask_C take;
  take.gridId = 4;
  ASSERT_EQ(client.Ask(take)->state, 0);
  // Taking the order again gives it a fresh two hours, 7,200,000 ms from now, with 100 ms of
  // leeway.
  EXPECT_NEAR(Board()->quenloLibraryTaskBean[3]->getTaskFinishTime, kNow + 2 * 3600 * 1000, 100);
}

TEST_F(ScuraSandbox, ATakenOrderIsReSetOnlyOnceItsTimeIsOver) {
  Board();
  protos::ReSetTaskWithGetTimeOut_C timeOut;
  timeOut.gridId = 2;
  EXPECT_EQ(client.Ask(timeOut)->state, kNotReady);
  // The deadline is moved to just before the present, since the clock isn't. The save's grids are
  // keyed by id, so key 2 is element 1 of the list.
  server.Arrange(client.uid, [](Player& player) {
    player.Part<ScuraBoard>().grids[2]->getTaskFinishTime = kNow - 1;
  });
  ASSERT_EQ(client.Ask(timeOut)->state, 0);
  EXPECT_EQ(Board()->quenloLibraryTaskBean[1]->gridState, kOffered);
  // The order is no longer taken after the reset, so a second one is refused even though the old
  // deadline has passed.
  EXPECT_EQ(client.Ask(timeOut)->state, kNotReady);
}

// The score fills the group's boxes; a claim takes those up to the one named, each once.
TEST_F(ScuraSandbox, TheGroupsBoxesAreClaimedOnce) {
  Board();
  FillAll();
  HandIn();
  protos::GetGroupPerson_C group;
  group.activityType = kScura;
  const auto members = ReplyOf<protos::GetGroupPerson_S>(client.Ask(group));
  ASSERT_EQ(members->rewardItemBox.size(), 3u);
  EXPECT_EQ(members->myselfPerson->totalNumber, 170);

  protos::TryGetActivityItemBox_C claim;
  // Naming the last box claims all three at once, so none is left in the reply and the same claim
  // is then refused.
  claim.current = members->rewardItemBox.back()->current;
  const auto claimed = client.Ask(claim);
  ASSERT_EQ(claimed->state, 0);
  const auto reply = ReplyOf<protos::TryGetActivityItemBox_S>(claimed);
  EXPECT_TRUE(reply->rewardItemBox.empty());
  EXPECT_FALSE(reply->assetsBean.empty());
  EXPECT_EQ(client.Ask(claim)->state, kNotReady);
}

}  // namespace
}  // namespace sandbox
