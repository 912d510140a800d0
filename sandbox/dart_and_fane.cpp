// The dart and the fane, while each runs. A dart throw spends the board's ticket and wins one prize
// row of the term's board, drawn from those not won yet, and reaching a stage's count of wins pays
// it. A fane cell is opened with one hammer; an item whose every cell is open is found, a relic
// collected and anything else paid, each stage is paid once the relics collected reach its score,
// and a level whose relics are all found pays what it still hid and gives way to the next. Energy
// spent on the farm while either runs earns its item, by the use term of the player's level, and
// each change is told as a cost-vigor record.
#include <algorithm>
#include <string>
#include <vector>

#include "protos/dart.h"
#include "protos/envelope.h"
#include "protos/fane.h"
#include "protos/offer_records.h"
#include "sandbox/activities.h"
#include "sandbox/dart_and_fane.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "sandbox/server/refusal.h"
#include "tables/DartActivity.h"
#include "tables/FaneActivity.h"

namespace sandbox {
namespace {

constexpr int kDartType = 58;
constexpr int kFaneType = 59;
constexpr int kTag = 1;
// The fane's relics, collected on its pillars rather than paid.
constexpr int kPieceKind = 12;

bool Holds(const auto& list, const auto& value) { return std::ranges::count(list, value) > 0; }

Ref<protos::ActivityInfo> Running(Player& player, int type) {
  const auto term = RunningActivity(player, type);
  Require(term != nullptr, kLocked, "the activity is not running");
  return term;
}

// What a reached stage pays: its blind box when it names one, else its rewards.
Assets StagePay(Player& player, const std::string& rewards, const std::string& blindBox) {
  const Assets pay =
      blindBox.empty() ? ParseAssets(rewards) : Assets{Items(std::stoi(blindBox), 1)};
  Grant(player, pay);
  return pay;
}

DartBoard& DartOf(Player& player, const protos::ActivityInfo& term) {
  DartBoard& board = player.Part<DartBoard>();
  if (board.term != term.icon) board = {.term = term.icon};
  return board;
}

Ref<protos::DartBean> DartBeanOf(const protos::ActivityInfo& term, const DartBoard& board) {
  const auto bean = MakeRef<protos::DartBean>();
  bean->groupId = term.giftGroupId;
  bean->tag = kTag;
  bean->getRewardIds = board.won;
  return bean;
}

void DartData(Player& player, const protos::TryGetDartData_C&, protos::TryGetDartData_S& reply) {
  const auto term = Running(player, kDartType);
  reply.dartBean = DartBeanOf(*term, DartOf(player, *term));
}

void Throw(Player& player, const protos::TryDartUse_C&, protos::TryDartUse_S& reply) {
  const auto term = Running(player, kDartType);
  DartBoard& board = DartOf(player, *term);
  std::vector<Ref<thornvale::DartActivity_Grid>> left;
  std::vector<int> weights;
  for (const auto& row : player.Rows<thornvale::DartActivity_Grid>()) {
    if (row->GroupId != term->giftGroupId || row->Tag != kTag || Holds(board.won, row->id))
      continue;
    left.push_back(row);
    weights.push_back(std::max(row->Weight, 1));
  }
  Require(!left.empty(), kLimitReached, "every prize of the board is won");
  Pay(player, ParseAssets(player.Row<thornvale::DartActivity_Data>(term->giftGroupId)->OnceCost));
  const auto prize = left.at(player.PickWeighted(weights).value_or(0));
  const Assets won = ParseAssets(prize->Assets_);
  Grant(player, won);
  board.won.push_back(prize->id);
  for (const auto& stage : player.Rows<thornvale::DartActivity_Stage>()) {
    if (stage->groupId != term->giftGroupId || stage->Tag != kTag) continue;
    if (stage->Score != static_cast<int>(board.won.size())) continue;
    const Assets pay = StagePay(player, stage->RewardItemTeam, stage->BlindBoxID);
    for (const auto& message : ToMessages(pay)) reply.stageAssets.push_back(message);
  }
  reply.rewardId = prize->id;
  reply.assets = ToMessages(won);
  reply.dartBean = DartBeanOf(*term, board);
}

FaneBoard& FaneOf(Player& player, const protos::ActivityInfo& term) {
  FaneBoard& board = player.Part<FaneBoard>();
  if (board.term != term.icon) board = {.term = term.icon};
  return board;
}

std::vector<Ref<thornvale::FaneActivity_GameLevel>> Levels(Player& player, int group) {
  std::vector<Ref<thornvale::FaneActivity_GameLevel>> levels;
  for (const auto& row : player.Rows<thornvale::FaneActivity_GameLevel>()) {
    if (row->GroupId == group && row->Tag == kTag) levels.push_back(row);
  }
  std::ranges::stable_sort(levels, {}, [](const auto& row) { return row->Level; });
  return levels;
}

std::string CellId(int across, int down) {
  return std::to_string(across) + "_" + std::to_string(down);
}

bool IsPiece(const Asset& item) { return item.kind == kPieceKind; }

struct Hidden {
  Asset item;
  std::vector<std::string> cells;
};

// The level's items, laid in reading order, each in the first place its footprint fits.
std::vector<Hidden> Lay(Player& player, const thornvale::FaneActivity_GameLevel& level) {
  std::vector<std::vector<bool>> taken(level.Col, std::vector<bool>(level.Row, false));
  std::vector<Hidden> items;
  for (const Asset& item : ParseAssets(level.Assets)) {
    const auto shape = player.FindRow<thornvale::FaneActivity_CollectItem>(item.cid);
    const int wide = shape ? std::max(shape->Row, 1) : 1;
    const int tall = shape ? std::max(shape->Col, 1) : 1;
    const auto fits = [&](int across, int down) {
      if (across + wide > level.Row || down + tall > level.Col) return false;
      for (int y = down; y < down + tall; ++y) {
        for (int x = across; x < across + wide; ++x) {
          if (taken[y][x]) return false;
        }
      }
      return true;
    };
    for (int spot = 0; spot < level.Row * level.Col; ++spot) {
      const int across = spot % level.Row;
      const int down = spot / level.Row;
      if (!fits(across, down)) continue;
      Hidden hidden{.item = item};
      for (int y = down; y < down + tall; ++y) {
        for (int x = across; x < across + wide; ++x) {
          taken[y][x] = true;
          hidden.cells.push_back(CellId(x, y));
        }
      }
      items.push_back(hidden);
      break;
    }
  }
  return items;
}

Ref<protos::Assets> Message(const Asset& asset) { return ToMessages(Assets{asset}).front(); }

Ref<protos::FaneDataBean> FaneBeanOf(Player& player, const protos::ActivityInfo& term,
                                     const FaneBoard& board) {
  const auto bean = MakeRef<protos::FaneDataBean>();
  bean->aid = term.icon;
  bean->groupId = term.giftGroupId;
  bean->tag = kTag;
  bean->openGrid = board.open;
  bean->stageId = board.paidStages;
  const auto levels = Levels(player, term.giftGroupId);
  if (board.level >= static_cast<int>(levels.size())) return bean;
  bean->levelId = levels[board.level]->id;
  const std::vector<Hidden> items = Lay(player, *levels[board.level]);
  // The pillars show the relics of this floor that are found.
  for (size_t place = 0; place < items.size(); ++place) {
    if (Holds(board.found, static_cast<int>(place)) && IsPiece(items[place].item))
      bean->collectItemList.push_back(Message(items[place].item));
  }
  for (size_t place = 0; place < items.size(); ++place) {
    if (Holds(board.found, static_cast<int>(place))) continue;
    const auto item = MakeRef<protos::FaneGameDataBean>();
    item->assets = Message(items[place].item);
    item->gridList = items[place].cells;
    bean->gameDataBean.push_back(item);
  }
  return bean;
}

void FaneData(Player& player, const protos::TryGetFaneActivityData_C&,
              protos::TryGetFaneActivityData_S& reply) {
  const auto term = Running(player, kFaneType);
  reply.faneDataBean = FaneBeanOf(player, *term, FaneOf(player, *term));
}

void PayStages(Player& player, const protos::ActivityInfo& term, FaneBoard& board,
               protos::OpenGridFaneActivity_S& reply) {
  for (const auto& stage : player.Rows<thornvale::FaneActivity_Stage>()) {
    if (stage->groupId != term.giftGroupId || stage->Tag != kTag) continue;
    if (Holds(board.paidStages, stage->id)) continue;
    if (static_cast<int>(board.collected.size()) < stage->Score) continue;
    board.paidStages.push_back(stage->id);
    for (const auto& message :
         ToMessages(StagePay(player, stage->RewardItemTeam, stage->BlindBoxID)))
      reply.stageAssets.push_back(message);
  }
}

// A level ends once its every relic is found, whatever else still lies under its tiles.
bool EveryPieceFound(const FaneBoard& board, const std::vector<Hidden>& items) {
  for (size_t place = 0; place < items.size(); ++place) {
    if (IsPiece(items[place].item) && !Holds(board.found, static_cast<int>(place))) return false;
  }
  return true;
}

// What a finished level still hid is paid and listed.
void GrantTheRest(Player& player, const FaneBoard& board, const std::vector<Hidden>& items,
                  protos::OpenGridFaneActivity_S& reply) {
  for (size_t place = 0; place < items.size(); ++place) {
    if (Holds(board.found, static_cast<int>(place))) continue;
    Grant(player, Assets{items[place].item});
    reply.remainAssets.push_back(Message(items[place].item));
  }
}

void OpenFaneCell(Player& player, const protos::OpenGridFaneActivity_C& request,
                  protos::OpenGridFaneActivity_S& reply) {
  const auto term = Running(player, kFaneType);
  FaneBoard& board = FaneOf(player, *term);
  const auto levels = Levels(player, term->giftGroupId);
  Require(board.level < static_cast<int>(levels.size()), kLimitReached, "every level is done");
  const auto& level = *levels[board.level];
  bool onBoard = false;
  for (int spot = 0; spot < level.Row * level.Col; ++spot) {
    onBoard = onBoard || CellId(spot % level.Row, spot / level.Row) == request.grid;
  }
  Require(onBoard, kBadRequest, "no such cell");
  Require(!Holds(board.open, request.grid), kLimitReached, "opened already");
  const auto data = player.Row<thornvale::FaneActivity_Data>(term->giftGroupId);
  Pay(player, Items(data->ItemId, 1));
  board.open.push_back(request.grid);
  reply.grid = request.grid;

  const std::vector<Hidden> items = Lay(player, level);
  for (size_t place = 0; place < items.size(); ++place) {
    const Hidden& hidden = items[place];
    if (Holds(board.found, static_cast<int>(place)) || !Holds(hidden.cells, request.grid)) continue;
    const bool whole = std::ranges::all_of(
        hidden.cells, [&](const std::string& cell) { return Holds(board.open, cell); });
    if (!whole) continue;
    board.found.push_back(static_cast<int>(place));
    if (IsPiece(hidden.item)) {
      board.collected.push_back(hidden.item.cid);
    } else {
      Grant(player, Assets{hidden.item});
    }
    reply.assets = Message(hidden.item);
  }
  PayStages(player, *term, board, reply);
  if (EveryPieceFound(board, items)) {
    GrantTheRest(player, board, items, reply);
    board.level += 1;
    board.open.clear();
    board.found.clear();
  }
  reply.faneDataBean = FaneBeanOf(player, *term, board);
}

// The use term of the group for the player's level: the row of the highest level reached.
template <class UseTerm>
Ref<UseTerm> UseTermOf(Player& player, int group) {
  Ref<UseTerm> chosen;
  for (const auto& row : player.Rows<UseTerm>()) {
    if (row->groupId != group || row->Tag != kTag || row->Level > Profile(player).level) continue;
    if (!chosen || row->Level > chosen->Level) chosen = row;
  }
  return chosen;
}

// Adds the energy spent toward the item; what fills the term's measure grants `perFill` items
// each time, and the record tells the client how far it has come.
void EarnBySpending(Player& player, int type, int& vigor, int measure, int item, int perFill,
                    int spent) {
  if (measure <= 0) return;
  vigor += spent;
  const int fills = vigor / measure;
  vigor %= measure;
  if (fills > 0) Grant(player, Items(item, fills * perFill));
  const auto record = MakeRef<protos::CommonCostViGiftBean>();
  record->type = type;
  record->curCostVi = vigor;
  record->maxVi = measure;
  record->costVi = spent;
  record->getItemNum = fills * perFill;
  record->showNum = Stock(player, item);
  player.updates->commonCostViGiftBean.push_back(record);
}

void CountVigor(Player& player, AssetChanged& changed) {
  const Asset& change = changed.change;
  if (change.kind != kCurrencyAsset || change.cid != kEnergy || change.num >= 0) return;
  if (const auto term = RunningActivity(player, kDartType)) {
    const auto use = UseTermOf<thornvale::DartActivity_UseTerm>(player, term->giftGroupId);
    const auto data = player.FindRow<thornvale::DartActivity_Data>(term->giftGroupId);
    if (use && data) {
      EarnBySpending(player, kDartType, DartOf(player, *term).vigor, use->CostVi,
                     ParseAssets(data->OnceCost).at(0).cid, 1, -change.num);
    }
  }
  if (const auto term = RunningActivity(player, kFaneType)) {
    const auto use = UseTermOf<thornvale::FaneActivity_UseTerm>(player, term->giftGroupId);
    const auto data = player.FindRow<thornvale::FaneActivity_Data>(term->giftGroupId);
    if (use && data) {
      EarnBySpending(player, kFaneType, FaneOf(player, *term).vigor, use->CostVi, data->ItemId,
                     std::max(use->GetNum, 1), -change.num);
    }
  }
}

const Feature kDartAndFane("dart_and_fane", [](Registry& registry) {
  registry.On(CountVigor);
  registry.Route(DartData);
  registry.Route(Throw);
  registry.Route(FaneData);
  registry.Route(OpenFaneCell);
});

}  // namespace
}  // namespace sandbox
