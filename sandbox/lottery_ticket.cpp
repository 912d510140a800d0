// The lottery ticket: while it runs, a board of the term's group is paid for with tickets, then its
// cells are opened one at a time, each paying a prize that the server draws from those not yet won.
// A board whose every prize is won stays shown until the next is paid for.
#include <algorithm>
#include <vector>

#include "protos/login_data.h"
#include "protos/lottery_ticket.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/LotteryTicket.h"

namespace sandbox {
namespace {

using thornvale::LotteryTicket_Data;
using thornvale::LotteryTicket_Grid;

constexpr int kLotteryTicket = 36;
constexpr int kTag = 1;

// OpenCell adds one entry to cells and one to won each time, so the cell at a position in the
// first list paid the prize row at the same position in the second.
struct LotteryBoard {
  static constexpr char kName[] = "lottery_ticket";
  int term = 0;
  bool paid = false;
  std::vector<int> cells;  // Opened, in order.
  std::vector<int> won;    // The prize rows behind them.

  void Fields(auto& visit) {
    visit("term", term);
    visit("paid", paid);
    visit("cells", cells);
    visit("won", won);
  }
};

// The running term's board, begun afresh with each term.
LotteryBoard& BoardOf(Player& player, const protos::ActivityInfo& term) {
  LotteryBoard& board = player.Part<LotteryBoard>();
  // Assigning a fresh board also clears paid, cells and won, so an unfinished board does not carry
  // over into the next term. The reference leads to the player's own part, so what callers change
  // in it stays.
  if (board.term != term.icon) board = {.term = term.icon};
  return board;
}

// For the requests, which are refused while no term runs. SendAtLogin asks RunningActivity itself,
// because a login has to go on without a term.
Ref<protos::ActivityInfo> Term(Player& player) {
  const auto term = RunningActivity(player, kLotteryTicket);
  Require(term != nullptr, kLocked, "the lottery ticket is not running");
  return term;
}

// The length of this list is also the number of cells on the board, so PayForBoard and OpenCell
// both have to count with this filter.
std::vector<Ref<LotteryTicket_Grid>> Prizes(Player& player, int group) {
  std::vector<Ref<LotteryTicket_Grid>> prizes;
  for (const auto& row : player.Rows<LotteryTicket_Grid>()) {
    if (row->GroupId == group && row->Tag == kTag) prizes.push_back(row);
  }
  return prizes;
}

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

Ref<protos::LotteryTicketBean> Bean(const protos::ActivityInfo& term, const LotteryBoard& board) {
  const auto bean = MakeRef<protos::LotteryTicketBean>();
  bean->groupId = term.giftGroupId;
  bean->tag = kTag;
  bean->getGrids = board.cells;
  bean->getRewardIds = board.won;
  bean->isCost = board.paid;
  bean->isShare = false;
  return bean;
}

void Data(Player& player, const protos::TryGetLotteryTicketData_C&,
          protos::TryGetLotteryTicketData_S& reply) {
  const auto term = Term(player);
  reply.ticketbean = Bean(*term, BoardOf(player, *term));
}

void PayForBoard(Player& player, const protos::TryLotteryTicketCost_C& request,
                 protos::TryLotteryTicketCost_S& reply) {
  const auto term = Term(player);
  Require(request.groupId == term->giftGroupId, kNotFound, "not the running board");
  LotteryBoard& board = BoardOf(player, *term);
  // With 9 prizes, a board with 9 opened cells is finished and gives way to an unpaid one; with 8
  // it stays, and the next check refuses a second payment. The swap has to come before that check,
  // since a finished board is still marked as paid.
  if (board.cells.size() == Prizes(player, term->giftGroupId).size()) board = {.term = term->icon};
  Require(!board.paid, kLimitReached, "the board is paid for already");
  Pay(player, ParseAssets(player.Row<LotteryTicket_Data>(term->giftGroupId)->OnceCost));
  // Set after Pay, so that an exception from the payment would leave the board unpaid.
  board.paid = true;
  reply.groupId = term->giftGroupId;
}

// Needs at least one row, as at() throws on an empty list. Weights below 1 count as 1, so 0, 5 and
// 10 become 1, 5 and 10. The first row is taken when PickWeighted gives no index.
Ref<LotteryTicket_Grid> DrawPrize(Player& player,
                                  const std::vector<Ref<LotteryTicket_Grid>>& left) {
  std::vector<int> weights;
  for (const auto& row : left) weights.push_back(std::max(row->Weight, 1));
  return left.at(player.PickWeighted(weights).value_or(0));
}

// The player's choice settles only which cell is uncovered; the prize behind it is drawn at that
// moment.
void OpenCell(Player& player, const protos::TryLotteryTicketUse_C& request,
              protos::TryLotteryTicketUse_S& reply) {
  const auto term = Term(player);
  Require(request.groupId == term->giftGroupId, kNotFound, "not the running board");
  LotteryBoard& board = BoardOf(player, *term);
  Require(board.paid, kNotReady, "the board is not paid for");
  const auto prizes = Prizes(player, term->giftGroupId);
  // Cells are counted from 0, so 9 prizes allow 0 to 8. The cast keeps the comparison between
  // signed numbers.
  Require(request.gridIndex >= 0 && request.gridIndex < static_cast<int>(prizes.size()),
          kBadRequest, "no such cell");
  Require(!Holds(board.cells, request.gridIndex), kLimitReached, "opened already");
  // Each opened cell takes one prize out of the draw: 9 prizes with 4 won leave 5. As long as the
  // row ids differ, a cell still closed means that a prize is left for it.
  std::vector<Ref<LotteryTicket_Grid>> left;
  for (const auto& row : prizes) {
    if (!Holds(board.won, row->id)) left.push_back(row);
  }
  const auto prize = DrawPrize(player, left);
  const Assets won = ParseAssets(prize->Assets);
  Grant(player, won);
  board.cells.push_back(request.gridIndex);
  board.won.push_back(prize->id);
  reply.gridIndex = request.gridIndex;
  reply.rewardId = prize->id;
  reply.groupId = term->giftGroupId;
  reply.assets = ToMessages(won);
  // Built after both lists have grown, so the client sees this cell and its prize in it.
  reply.ticketbean = Bean(*term, board);
}

// The running board comes with the login, as its data request would answer.
void SendAtLogin(Player& player, LoginData& login) {
  const auto term = RunningActivity(player, kLotteryTicket);
  if (!term) return;
  // Relies on SendLoginData having made activityDataBean before it raised the event. This is a
  // reference to the field, so the assignment below fills the batch itself.
  auto& data = login.batch.activityDataBean->tryGetLotteryTicketData;
  data = MakeRef<protos::TryGetLotteryTicketData_S>();
  data->ticketbean = Bean(*term, BoardOf(player, *term));
}

const Feature kLotteryTicketFeature("lottery_ticket", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.Route(Data);
  registry.Route(PayForBoard);
  registry.Route(OpenCell);
});

}  // namespace
}  // namespace sandbox
