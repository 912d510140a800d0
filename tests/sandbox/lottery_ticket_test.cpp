/*
 * Plays a board of nine cells over the wire: Pay spends five tickets on a board, and Open then
 * uncovers one cell at a time and names its prize. A board must be paid for before its first cell
 * opens, and no other can be paid for until all nine are open. The fixture runs the activity alone
 * and grants ten tickets, enough for two boards.
 */
#include <gtest/gtest.h>

#include <set>

#include "protos/lottery_ticket.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/refusal.h"
#include "sandbox/server/server.h"
#include "tests/support/running_activity.h"
#include "tests/support/wire_client.h"
#include "tests/support/wired_sandbox.h"

namespace sandbox {
namespace {

constexpr int kTicket = 43040036;
constexpr int kGroup = 3601;
constexpr int kCells = 9;

class LotteryTicketSandbox : public testing::Test, protected WiredSandbox {
 protected:
  void SetUp() override {
    client.LogIn();
    server.Arrange(client.uid, [](Player& player) {
      thornvale::RunAlone(player, 36, 3601)->giftGroupId = kGroup;
      Grant(player, Items(kTicket, 10));
    });
  }
  static Ref<protos::TryLotteryTicketUse_S> Opened(const WireClient::Response& response) {
    return ReplyOf<protos::TryLotteryTicketUse_S>(response);
  }
  int Tickets() {
    int held = 0;
    server.Inspect(client.uid, [&](Player& player) { held = Stock(player, kTicket); });
    return held;
  }
  WireClient::Response Open(int cell) {
    protos::TryLotteryTicketUse_C use;
    use.groupId = kGroup;
    use.gridIndex = cell;
    return client.Ask(use);
  }
  // Hides the rule of the same name, which is why the last test has to qualify its call.
  WireClient::Response Pay() {
    protos::TryLotteryTicketCost_C cost;
    cost.groupId = kGroup;
    return client.Ask(cost);
  }
};

// Cells open only on a paid board, each once, and every prize of the board comes once.
TEST_F(LotteryTicketSandbox, APaidBoardOpensEachCellOnceWithEveryPrizeOnce) {
  EXPECT_EQ(Open(0)->state, kNotReady);
  EXPECT_EQ(Pay()->state, 0);
  EXPECT_EQ(Tickets(), 5);
  // The board is paid for but unfinished, so a second payment is refused and takes no tickets.
  EXPECT_EQ(Pay()->state, kLimitReached);
  EXPECT_EQ(Tickets(), 5);

  std::set<int> prizes;
  for (int cell = 0; cell < kCells; ++cell) {
    const auto response = Open(cell);
    ASSERT_EQ(response->state, 0) << cell;
    const auto opened = Opened(response);
    EXPECT_EQ(opened->gridIndex, cell);
    EXPECT_FALSE(opened->assets.empty());
    prizes.insert(opened->rewardId);
    EXPECT_EQ(opened->ticketbean->getGrids.size(), static_cast<size_t>(cell + 1));
    // Tried while the board still has closed cells, so the refusal is for this cell and not for a
    // finished board.
    if (cell == 0) EXPECT_EQ(Open(0)->state, kLimitReached);
  }
  // Nine different reward ids from nine cells mean that none came twice.
  EXPECT_EQ(prizes.size(), static_cast<size_t>(kCells));
  // Cells run from 0 to 8, so 9 is the first index off the board.
  EXPECT_EQ(Open(kCells)->state, kBadRequest);

  // The finished board gives way to a new one, paid for afresh.
  const int held = Tickets();
  // The stock was read afresh above, so tickets won as prizes would not upset the difference of
  // five.
  EXPECT_EQ(Pay()->state, 0);
  EXPECT_EQ(Tickets(), held - 5);
  // Cell 3 alone is listed: the new board carries over none of the nine opened before.
  EXPECT_EQ(Opened(Open(3))->ticketbean->getGrids, std::vector<int>{3});
}

// Without the tickets of the price, nothing is paid.
TEST_F(LotteryTicketSandbox, ABoardBeyondTheTicketsHeldIsRefused) {
  // Leaves 10 - 6 = 4 tickets, one short of the price.
  server.Arrange(client.uid, [](Player& player) { sandbox::Pay(player, Items(kTicket, 6)); });
  EXPECT_EQ(Pay()->state, kNotEnoughItems);
  EXPECT_EQ(Tickets(), 4);
}

}  // namespace
}  // namespace sandbox
