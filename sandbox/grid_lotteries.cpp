// The grid lotteries, the lottery ticket and the lucky oar: while one runs, a board of the term's
// group is paid for with tickets, then its cells are opened one at a time, each paying a prize that
// the server draws from those not yet won. A board whose every prize is won stays shown until the
// next is paid for.
#include <algorithm>
#include <vector>

#include "protos/login_data.h"
#include "protos/lottery_ticket.h"
#include "protos/lucky_oar.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/LotteryTicket.h"
#include "tables/LuckyOar.h"

namespace sandbox {
namespace {

constexpr int kTag = 1;

struct LotteryTicket {
  static constexpr char kName[] = "lottery_ticket";
  static constexpr int kType = 36;
  using Data = thornvale::LotteryTicket_Data;
  using Grid = thornvale::LotteryTicket_Grid;
  using Bean = protos::LotteryTicketBean;
};

struct LuckyOar {
  static constexpr char kName[] = "lucky_oar";
  static constexpr int kType = 48;
  using Data = thornvale::LuckyOar_Data;
  using Grid = thornvale::LuckyOar_Grid;
  using Bean = protos::QuantBean;
};

template <class Kind>
struct Board {
  static constexpr const char* kName = Kind::kName;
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
template <class Kind>
Board<Kind>& BoardOf(Player& player, const protos::ActivityInfo& term) {
  Board<Kind>& board = player.Part<Board<Kind>>();
  if (board.term != term.icon) board = {.term = term.icon};
  return board;
}

template <class Kind>
Ref<protos::ActivityInfo> Term(Player& player, int groupId) {
  const auto term = RunningActivity(player, Kind::kType);
  Require(term != nullptr, kLocked, "the lottery is not running");
  Require(groupId == term->giftGroupId, kNotFound, "not the running board");
  return term;
}

template <class Kind>
std::vector<Ref<typename Kind::Grid>> Prizes(Player& player, int group) {
  std::vector<Ref<typename Kind::Grid>> prizes;
  for (const auto& row : player.Rows<typename Kind::Grid>()) {
    if (row->GroupId == group && row->Tag == kTag) prizes.push_back(row);
  }
  return prizes;
}

bool Holds(const std::vector<int>& list, int value) { return std::ranges::count(list, value) > 0; }

template <class Kind>
Ref<typename Kind::Bean> BeanOf(const protos::ActivityInfo& term, const Board<Kind>& board) {
  const auto bean = MakeRef<typename Kind::Bean>();
  bean->groupId = term.giftGroupId;
  bean->tag = kTag;
  bean->getGrids = board.cells;
  bean->getRewardIds = board.won;
  bean->isCost = board.paid;
  bean->isShare = false;
  return bean;
}

template <class Kind>
Ref<typename Kind::Bean> Shown(Player& player) {
  const auto term = RunningActivity(player, Kind::kType);
  return term ? BeanOf(*term, BoardOf<Kind>(player, *term)) : nullptr;
}

template <class Kind>
void PayForBoard(Player& player, int groupId, auto& reply) {
  const auto term = Term<Kind>(player, groupId);
  Board<Kind>& board = BoardOf<Kind>(player, *term);
  if (board.cells.size() == Prizes<Kind>(player, term->giftGroupId).size())
    board = {.term = term->icon};
  Require(!board.paid, kLimitReached, "the board is paid for already");
  Pay(player, ParseAssets(player.Row<typename Kind::Data>(term->giftGroupId)->OnceCost));
  board.paid = true;
  reply.groupId = term->giftGroupId;
}

template <class Grid>
Ref<Grid> DrawPrize(Player& player, const std::vector<Ref<Grid>>& left) {
  std::vector<int> weights;
  for (const auto& row : left) weights.push_back(std::max(row->Weight, 1));
  return left.at(player.PickWeighted(weights).value_or(0));
}

template <class Kind>
void OpenCell(Player& player, const auto& request, auto& reply) {
  const auto term = Term<Kind>(player, request.groupId);
  Board<Kind>& board = BoardOf<Kind>(player, *term);
  Require(board.paid, kNotReady, "the board is not paid for");
  const auto prizes = Prizes<Kind>(player, term->giftGroupId);
  Require(request.gridIndex >= 0 && request.gridIndex < static_cast<int>(prizes.size()),
          kBadRequest, "no such cell");
  Require(!Holds(board.cells, request.gridIndex), kLimitReached, "opened already");
  std::vector<Ref<typename Kind::Grid>> left;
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
}

void TicketData(Player& player, const protos::TryGetLotteryTicketData_C&,
                protos::TryGetLotteryTicketData_S& reply) {
  reply.ticketbean = Shown<LotteryTicket>(player);
  Require(reply.ticketbean != nullptr, kLocked, "the lottery ticket is not running");
}

void PayForTicketBoard(Player& player, const protos::TryLotteryTicketCost_C& request,
                       protos::TryLotteryTicketCost_S& reply) {
  PayForBoard<LotteryTicket>(player, request.groupId, reply);
}

void OpenTicketCell(Player& player, const protos::TryLotteryTicketUse_C& request,
                    protos::TryLotteryTicketUse_S& reply) {
  OpenCell<LotteryTicket>(player, request, reply);
  reply.ticketbean = Shown<LotteryTicket>(player);
}

void OarData(Player& player, const protos::TryGetQuantData_C&, protos::TryGetQuantData_S& reply) {
  reply.quantbean = Shown<LuckyOar>(player);
  Require(reply.quantbean != nullptr, kLocked, "the lucky oar is not running");
}

void PayForOarBoard(Player& player, const protos::TryQuantCost_C& request,
                    protos::TryQuantCost_S& reply) {
  PayForBoard<LuckyOar>(player, request.groupId, reply);
}

void TurnOarCard(Player& player, const protos::TryQuantUse_C& request,
                 protos::TryQuantUse_S& reply) {
  OpenCell<LuckyOar>(player, request, reply);
  reply.quantbean = Shown<LuckyOar>(player);
}

// The running boards come with the login, as their data requests would answer.
void SendAtLogin(Player& player, LoginData& login) {
  auto& activities = *login.batch.activityDataBean;
  if (const auto ticket = Shown<LotteryTicket>(player)) {
    activities.tryGetLotteryTicketData = MakeRef<protos::TryGetLotteryTicketData_S>();
    activities.tryGetLotteryTicketData->ticketbean = ticket;
  }
  if (const auto oar = Shown<LuckyOar>(player)) {
    activities.tryGetQuantData = MakeRef<protos::TryGetQuantData_S>();
    activities.tryGetQuantData->quantbean = oar;
  }
}

const Feature kGridLotteries("grid_lotteries", [](Registry& registry) {
  registry.On(SendAtLogin);
  registry.Route(TicketData);
  registry.Route(PayForTicketBoard);
  registry.Route(OpenTicketCell);
  registry.Route(OarData);
  registry.Route(PayForOarBoard);
  registry.Route(TurnOarCard);
});

}  // namespace
}  // namespace sandbox
