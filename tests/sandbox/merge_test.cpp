/*
 * Drives a merge game over the wire. The fixture starts a game, then replaces its board on the
 * server with two acorns side by side and its steps with two, so each test begins from a known
 * state. A turn reports the whole board as the client sees it; the server compares it with the
 * board it keeps, and takes the new one and spends a step only if a single drop could have led
 * there. Ending the game pays for the kept board.
 */
#include <gtest/gtest.h>

#include "protos/currency.h"
#include "protos/merge.h"
#include "sandbox/merge.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kPower = 12;
constexpr int kAcorn = 4308101;
constexpr int kSprout = 4308102;
constexpr int kPearl = 4308203;
constexpr int kClear = 43015001;

using Grids = std::vector<Ref<protos::MapGridData>>;

Ref<protos::MapGridData> Grid(int x, int y, int cid) {
  const auto grid = MakeRef<protos::MapGridData>();
  grid->x = x;
  grid->y = y;
  grid->cid = cid;
  return grid;
}

class MergeSandbox : public testing::Test, protected WiredSandbox {
 protected:
  MergeSandbox() {
    client.LogIn();
    // A fatal assertion returns from its function and so cannot be used in a constructor; hence
    // the expectation.
    EXPECT_EQ(client.Ask(protos::TryCreateMergeGame_C())->state, 0);
    server.Arrange(client.uid, [&](Player& player) {
      MergeGame& game = player.Part<MergeGame>();
      // Must follow the request above, which creates the game that these lines overwrite.
      game.cells = {{13, 13, kAcorn}, {14, 13, kAcorn}};
      game.remainMove = 2;
    });
  }

  int Balance(int currency) {
    int balance = 0;
    server.Inspect(client.uid,
                   [&](Player& player) { balance = sandbox::Balance(player, currency); });
    return balance;
  }
  // Returns a copy, so call it again after a request to see what changed.
  MergeGame Game() {
    MergeGame game;
    server.Inspect(client.uid, [&](Player& player) { game = player.Part<MergeGame>(); });
    return game;
  }
  int Turn(const Grids& board) {
    protos::TryFinishedMergeGame_C turn;
    turn.mapGridDates = board;
    turn.over = true;
    return client.Ask(turn)->state;
  }
  int BuySteps(int type) {
    protos::TrySendAddCount_C buy;
    buy.type = type;
    return client.Ask(buy)->state;
  }
};

TEST_F(MergeSandbox, AGameCostsOnePowerAndNoSecondStartsWhileItRuns) {
  EXPECT_EQ(Balance(kPower), 2);
  EXPECT_EQ(client.Ask(protos::TryCreateMergeGame_C())->state, kNotReady);
  EXPECT_EQ(Balance(kPower), 2);
  EXPECT_TRUE(Game().running);
}

TEST_F(MergeSandbox, ATurnSpendsAStepAndOnlyABoardThatOneDropCouldMakeIsKept) {
  // Every board is judged against the two acorns kept by the server: three acorns take one drop,
  // four would take two. The refused boards come first and must change nothing, or the last case
  // would not be accepted.
  const struct {
    const char* what;
    Grids board;
    int state;
  } cases[] = {
      {"off the board", {Grid(12, 13, kAcorn)}, kBadRequest},
      {"a piece the level cannot make", {Grid(13, 13, kPearl)}, kBadRequest},
      {"two dropped at once",
       {Grid(13, 13, kAcorn), Grid(14, 13, kAcorn), Grid(15, 13, kAcorn), Grid(16, 13, kAcorn)},
       kBadRequest},
      {"one cell twice", {Grid(13, 13, kAcorn), Grid(13, 13, kSprout)}, kBadRequest},
      {"the third acorn", {Grid(13, 13, kAcorn), Grid(14, 13, kAcorn), Grid(15, 13, kAcorn)}, 0},
  };
  for (const auto& each : cases) EXPECT_EQ(Turn(each.board), each.state) << each.what;
  // Only the accepted board spent a step: 2 - 1 = 1.
  EXPECT_EQ(Game().remainMove, 1);
  EXPECT_EQ(Game().cells.size(), 3u);
  // The three acorns kept from the last case merge into a sprout at 15, 13, and the one new piece
  // is the acorn at 16, 13.
  EXPECT_EQ(Turn({Grid(15, 13, kSprout), Grid(16, 13, kAcorn)}), 0);
  // Both steps are spent by now, and the limit is what refuses the board.
  EXPECT_EQ(Turn({Grid(15, 13, kSprout), Grid(16, 13, kAcorn)}), kLimitReached);
}

TEST_F(MergeSandbox, StepsAreBoughtOnceAGameAndTheDiamondsAreNotTakenAgain) {
  const int diamonds = Balance(kDiamonds);
  EXPECT_EQ(BuySteps(2), 0);
  // The purchase adds five steps to the two left. The limit then holds for the game as a whole:
  // asking with the other type is refused too.
  EXPECT_EQ(Game().remainMove, 7);
  EXPECT_EQ(BuySteps(1), kLimitReached);
  // The purchase itself leaves the diamonds alone, so the balance equals the one read before it.
  EXPECT_EQ(Balance(kDiamonds), diamonds);
}

TEST_F(MergeSandbox, TheEndPaysTheSettledBoardOnceAndEndsTheGame) {
  // Reported before its merge landed: three acorns that the client has made a sprout of.
  EXPECT_EQ(Turn({Grid(13, 13, kAcorn), Grid(14, 13, kAcorn), Grid(15, 13, kAcorn)}), 0);
  const int coins = Balance(kCoins);
  protos::TryClearAll_C end;
  EXPECT_EQ(client.Ask(end)->state, 0);
  // Eight coins are paid for the board after its three acorns are merged. The second end finds no
  // game and adds nothing.
  EXPECT_EQ(Balance(kCoins), coins + 8);
  EXPECT_FALSE(Game().running);
  EXPECT_EQ(client.Ask(end)->state, kNotFound);
  EXPECT_EQ(Balance(kCoins), coins + 8);
  // Asking for the running game still gets a reply once it is over, but one without a game in it.
  const auto running = client.Ask(protos::GetRunningMergeGame_C());
  EXPECT_FALSE(ReplyOf<protos::GetRunningMergeGame_S>(running)->mergeGameBean);
}

TEST_F(MergeSandbox, ASkillTakesItsItem) {
  protos::TryUseSkillMergeGame_C use;
  use.itemId = kClear;
  use.mapGridDates = {Grid(13, 13, kAcorn)};
  // Without the item the skill is refused, though the board sent with it is the same one accepted
  // below.
  EXPECT_EQ(client.Ask(use)->state, kNotEnoughItems);
  server.Arrange(client.uid, [](Player& player) { Grant(player, Items(kClear, 1)); });
  EXPECT_EQ(client.Ask(use)->state, 0);
  EXPECT_EQ(Balance(kClear), 0);
}

// The game reads a running recharge as "no game can start now": while a point is left, none is
// reported, though the points still come back up to the cap.
TEST_F(MergeSandbox, ARechargeIsReportedOnlyOnceNoPointIsLeft) {
  protos::Refresh_C refresh;
  refresh.currencyType = kPower;
  const auto ask = [&] { return ReplyOf<protos::Refresh_S>(client.Ask(refresh)); };
  ASSERT_EQ(Balance(kPower), 2);
  EXPECT_FALSE(ask()->successful);
  // Takes the last points away directly, since spending them by playing would need a game for
  // each.
  server.Arrange(client.uid, [](Player& player) { SetHeld(player, Currency(kPower, 0)); });
  const auto waiting = ask();
  EXPECT_TRUE(waiting->successful);
  EXPECT_EQ(waiting->currencyType, kPower);
  EXPECT_GT(waiting->nextSecond, 0);
  // The power is still at zero here, so the refusal comes from asking about another currency.
  refresh.currencyType = 8;
  EXPECT_FALSE(ask()->successful);
}

}  // namespace
}  // namespace sandbox
