// The grid lotteries, the lottery ticket and the lucky oar: while one runs, a board of the term's
// group is paid for with tickets, then its cells are opened one at a time, each paying a prize that
// the server draws from those not yet won. The lottery's cells are places on its board; the oar's
// cards are named by their prize rows. A board whose every prize is won stays shown until the
// next is paid for. The lucky oar's boat comes to the home island with the oar's first run.
#include <algorithm>
#include <vector>

#include "sandbox/grid_lotteries.h"

#include "protos/login_data.h"
#include "protos/lottery_ticket.h"
#include "protos/lucky_oar.h"
#include "sandbox/activities.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/building_records.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/LotteryTicket.h"
#include "tables/LuckyOar.h"

namespace sandbox {
namespace {

constexpr int kTag = 1;
// The lucky oar's boat, on the grass behind the beach.
constexpr int kOarBoat = 837101;
constexpr int kOarBoatX = 30;
constexpr int kOarBoatY = 135;

struct LotteryTicket {
  static constexpr char kName[] = "lottery_ticket";
  static constexpr int kType = 36;
  using Data = thornvale::LotteryTicket_Data;
  using Grid = thornvale::LotteryTicket_Grid;
  using Bean = protos::LotteryTicketBean;
  using DataRequest = protos::TryGetLotteryTicketData_C;
  using DataReply = protos::TryGetLotteryTicketData_S;
  using CostRequest = protos::TryLotteryTicketCost_C;
  using CostReply = protos::TryLotteryTicketCost_S;
  using UseRequest = protos::TryLotteryTicketUse_C;
  using UseReply = protos::TryLotteryTicketUse_S;
  static Ref<Bean>& BeanIn(auto& reply) { return reply.ticketbean; }
  // A cell is named by its place on the board.
  static bool IsCell(int gridIndex, const std::vector<Ref<Grid>>& prizes) {
    return gridIndex >= 0 && gridIndex < static_cast<int>(prizes.size());
  }
};

struct LuckyOar {
  static constexpr char kName[] = "lucky_oar";
  static constexpr int kType = 48;
  using Data = thornvale::LuckyOar_Data;
  using Grid = thornvale::LuckyOar_Grid;
  using Bean = protos::QuantBean;
  using DataRequest = protos::TryGetQuantData_C;
  using DataReply = protos::TryGetQuantData_S;
  using CostRequest = protos::TryQuantCost_C;
  using CostReply = protos::TryQuantCost_S;
  using UseRequest = protos::TryQuantUse_C;
  using UseReply = protos::TryQuantUse_S;
  static Ref<Bean>& BeanIn(auto& reply) { return reply.quantbean; }
  // A card is named by the prize row that it stands for on the board.
  static bool IsCell(int gridIndex, const std::vector<Ref<Grid>>& prizes) {
    return std::ranges::any_of(prizes, [&](const auto& row) { return row->id == gridIndex; });
  }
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
void BoardData(Player& player, const typename Kind::DataRequest&, typename Kind::DataReply& reply) {
  Kind::BeanIn(reply) = Shown<Kind>(player);
  Require(Kind::BeanIn(reply) != nullptr, kLocked, "the lottery is not running");
}

template <class Kind>
void PayForBoard(Player& player, const typename Kind::CostRequest& request,
                 typename Kind::CostReply& reply) {
  const auto term = Term<Kind>(player, request.groupId);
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
void OpenCell(Player& player, const typename Kind::UseRequest& request,
              typename Kind::UseReply& reply) {
  const auto term = Term<Kind>(player, request.groupId);
  Board<Kind>& board = BoardOf<Kind>(player, *term);
  Require(board.paid, kNotReady, "the board is not paid for");
  const auto prizes = Prizes<Kind>(player, term->giftGroupId);
  Require(Kind::IsCell(request.gridIndex, prizes), kBadRequest, "no such cell");
  Require(!Holds(board.cells, request.gridIndex), kLimitReached, "opened already");
  std::vector<Ref<typename Kind::Grid>> left;
  for (const auto& row : prizes) {
    if (!Holds(board.won, row->id)) left.push_back(row);
  }
  const auto prize = DrawPrize(player, left);
  const Assets won = ParseAssets(prize->Assets_);
  Grant(player, won);
  board.cells.push_back(request.gridIndex);
  board.won.push_back(prize->id);
  reply.gridIndex = request.gridIndex;
  reply.rewardId = prize->id;
  reply.groupId = term->giftGroupId;
  reply.assets = ToMessages(won);
  Kind::BeanIn(reply) = BeanOf(*term, board);
}

template <class Kind>
void HandOn(Player& player, Ref<typename Kind::DataReply>& data) {
  const auto bean = Shown<Kind>(player);
  if (!bean) return;
  data = MakeRef<typename Kind::DataReply>();
  Kind::BeanIn(*data) = bean;
}

// The home island gets the lucky oar's boat once the oar runs, and keeps it.
void LaunchTheBoat(Player& player, Login&) {
  if (!RunningActivity(player, LuckyOar::kType)) return;
  if (!IslandBuildingsOfKind(player, kHomeIsland, kOarBoat).empty()) return;
  AddHomeBuilding(player, kOarBoat, kOarBoatX, kOarBoatY, Asked::AtLogin);
}

// The running boards come with the login, as their data requests would answer.
void SendAtLogin(Player& player, LoginData& login) {
  auto& activities = *login.batch.activityDataBean;
  HandOn<LotteryTicket>(player, activities.tryGetLotteryTicketData);
  HandOn<LuckyOar>(player, activities.tryGetQuantData);
}

}  // namespace

Ref<protos::LotteryTicketBean> LotteryTicketBoard(Player& player) {
  return Shown<LotteryTicket>(player);
}

Ref<protos::QuantBean> LuckyOarBoard(Player& player) { return Shown<LuckyOar>(player); }

namespace {

const Feature kGridLotteries("grid_lotteries", [](Registry& registry) {
  registry.On(LaunchTheBoat);
  registry.On(SendAtLogin);
  registry.Route(BoardData<LotteryTicket>);
  registry.Route(PayForBoard<LotteryTicket>);
  registry.Route(OpenCell<LotteryTicket>);
  registry.Route(BoardData<LuckyOar>);
  registry.Route(PayForBoard<LuckyOar>);
  registry.Route(OpenCell<LuckyOar>);
});

}  // namespace
}  // namespace sandbox
