// The mine: a layer of cells dug with pickaxes, kept on the server. The client sends the whole grid
// with each save; the server pays and charges only for the cells that it sees opened for the first
// time, from its own copy of them.
#include <algorithm>
#include <set>

#include "engine/base/text.h"

#include "protos/mine.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/AccountLevelUp.h"
#include "tables/Item.h"
#include "tables/ItemBox.h"
#include "tables/Mine.h"

namespace sandbox {
namespace {

using Cell = Ref<protos::MineGridData>;

// The numbers matter, not just the names: a cell carries its Kind and TapStatus as plain integers
// to and from the client, and Reward is compared with the first number of a table entry. A new
// value belongs at the end, since one put in the middle would renumber those after it.
enum Kind : int { kNull, kItem, kEntrance, kExport, kStorage, kStone, kNpc };
enum TapStatus : int { kLock, kCanTap, kUnlocked };
enum Reward : int { kRewardCurrency, kRewardItem, kRewardBox };

constexpr int kPickax = 10;
constexpr int kDust = 11;
constexpr int kMineToolFunction = 2;
constexpr int kBombKind = 2;
// What one tool may open: a bomb its cell and twelve around it, a broach a line of three.
constexpr int kBombCells = 13;
constexpr int kBroachCells = 3;
// Out of 100, as BuildLayer compares it with a roll from 0 to 99.
constexpr int kStoneChance = 10;
constexpr int kPickaxSeconds = 600;

// The player's mine as the server keeps it. Ending a run clears the layer and the cells but leaves
// storageLayers, which Create accepts as starting layers, and pickaxSince, which runs on between
// runs.
struct MineRun {
  static constexpr char kName[] = "mine";
  int layer = 0;  // 0 while no run is going.
  std::vector<int> storageLayers;
  std::vector<Cell> cells;  // x outer, y inner, as the client walks them.
  // Cells that the tools spent since the last save may open without a paid dig.
  int toolCells = 0;
  // The second at which the pickaxe now recharging was begun; 0 while the stock is full or no
  // recharge has been started.
  int64_t pickaxSince = 0;

  void Fields(auto& visit) {
    visit("layer", layer);
    visit("storageLayers", storageLayers);
    visit("cells", cells);
    visit("toolCells", toolCells);
    visit("pickaxSince", pickaxSince);
  }
};

// A level without a row gives 0, which makes any stock count as full: Create lets the player in
// and PickaxTime adds nothing.
int MaxPickax(Player& player) {
  const auto row = player.FindRow<thornvale::AccountLevelUp_Data>(Profile(player).level);
  return row ? row->MaxPickax : 0;
}

// Takes the first row whose CtrlMaxLayer reaches the layer, so the rows must stand in rising
// order. With rows for 5, 10 and 20, layer 6 uses the row for 10, and layer 30 falls back to the
// last one.
Ref<thornvale::Mine_Data> LayerRow(Player& player, int layer) {
  const auto& rows = player.Rows<thornvale::Mine_Data>();
  Require(!rows.empty(), kServerFault, "no mine layers");
  const auto row =
      std::ranges::find_if(rows, [layer](const auto& r) { return r->CtrlMaxLayer >= layer; });
  return row != rows.end() ? *row : rows.back();
}

// std::stoi throws on a part that does not start with a number, so callers must handle text that
// may be empty before they come here, as RollBetween does.
std::vector<int> Numbers(const std::string& text) {
  std::vector<int> numbers;
  for (const std::string& part : engine::Split(text, '_')) numbers.push_back(std::stoi(part));
  return numbers;
}

// "least_most", or nothing for none.
int RollBetween(Player& player, const std::string& range) {
  if (range.empty()) return 0;
  const std::vector<int> bounds = Numbers(range);
  // A single number such as "7" is both bounds and gives 7. The max keeps the bounds in order, so
  // "5_3" gives 5.
  return player.Roll(bounds.front(), std::max(bounds.front(), bounds.back()));
}

// One of "kind_id_count_weight|...".
Ref<protos::MineAssets> RollReward(Player& player, const std::string& spawn) {
  std::vector<std::vector<int>> entries;
  std::vector<int> weights;
  for (const std::string& part : engine::Split(spawn, '|')) {
    // A short entry is skipped before either list grows, so that weights and entries keep the same
    // indexes for the pick. A missing weight counts as 1: in "0_11_50_3|1_200_1" the first entry
    // has weight 3 against 1 and comes up three times in four.
    std::vector<int> entry = Numbers(part);
    if (entry.size() < 3) continue;
    weights.push_back(entry.size() >= 4 ? entry[3] : 1);
    entries.push_back(std::move(entry));
  }
  const auto pick = player.PickWeighted(weights);
  if (!pick) return nullptr;
  const auto reward = MakeRef<protos::MineAssets>();
  reward->assetsType = entries.at(*pick)[0];
  reward->id = entries.at(*pick)[1];
  reward->count = entries.at(*pick)[2];
  return reward;
}

// Cells lie column after column: with height 5, x 2 and y 3 is index 13. The height must be the
// one the cells were built with, and y must be below it, or the index lands in another column
// without an error.
Cell& At(std::vector<Cell>& cells, int height, int x, int y) {
  return cells.at(static_cast<size_t>(x) * height + y);
}

// The entrance is at the middle of the bottom row and the way down somewhere on the top row; no
// stone stands in the entrance's column, so the way down can always be reached.
std::vector<Cell> BuildLayer(Player& player, int layer) {
  const auto row = LayerRow(player, layer);
  // At least three each way, so that the entrance has a cell on both sides and the character has a
  // row between the bottom and the top one.
  const int width = std::max(row->Col, 3);
  const int height = std::max(row->Row, 3);
  const int entrance = width / 2;
  const int exit = player.Roll(0, width - 1);
  const auto npcs = player.Rows<thornvale::Mine_NPC>();
  // A character stands off the entrance's column and the top row, so it bars no way down.
  const int npcColumn = npcs.empty() ? -1 : (entrance + player.Roll(1, width - 1)) % width;
  // Without characters this is -1, which matches no cell index. Otherwise the row is between 1 and
  // height - 2, clear of both the entrance and the exit.
  const int npcCell = npcColumn < 0 ? -1 : npcColumn * height + player.Roll(1, height - 2);
  // Starting as true keeps layer 1 without a storage cell, as Create opens that layer to everyone;
  // deeper layers get one at most.
  bool stored = layer < 2;
  std::vector<Cell> cells;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      const auto cell = cells.emplace_back(MakeRef<protos::MineGridData>());
      cell->x = x;
      cell->y = y;
      // One roll decides between the bands below. With StoreProbability 5 and NullProbability 40,
      // 0 to 9 is stone, 10 to 14 storage, 15 to 54 empty and the rest an item. Where stone is
      // barred, 0 to 9 falls through to storage, and once storage is placed its band falls through
      // to empty.
      const int roll = player.Roll(0, 99);
      if (x == entrance && y == 0) {
        cell->mineGridStatus = kEntrance;
      } else if (x == exit && y == height - 1) {
        cell->mineGridStatus = kExport;
      } else if (x * height + y == npcCell) {
        cell->mineGridStatus = kNpc;
        cell->npc = MakeRef<protos::Npc>();
        cell->npc->npcId = npcs.front()->id;
      } else if (x != entrance && y != height - 1 && roll < kStoneChance) {
        cell->mineGridStatus = kStone;
      } else if (!stored && roll < kStoneChance + row->StoreProbability) {
        cell->mineGridStatus = kStorage;
        stored = true;
      } else if (roll < kStoneChance + row->StoreProbability + row->NullProbability) {
        cell->mineGridStatus = kNull;
      } else {
        cell->assets = RollReward(player, row->SpawnItem);
        if (cell->assets) cell->mineGridStatus = kItem;
      }
      // Dust is rolled here, after the kind is settled, because an empty cell uses a different
      // range from the others. Stone gets none, as it cannot be opened.
      if (cell->mineGridStatus != kStone) {
        cell->dustValue = RollBetween(
            player, cell->mineGridStatus == kNull ? row->NullGridDust : row->OtherGridDust);
      }
    }
  }
  const Cell& start = At(cells, height, entrance, 0);
  start->mineGridTapStatus = kUnlocked;
  start->isExistRole = true;
  // The entrance starts open and so never passes through PayOut; its dust would otherwise be shown
  // but not paid.
  start->dustValue = 0;
  // A stone beside the entrance stays shut, as it would beside any other open cell.
  for (const auto [dx, dy] : {std::pair(-1, 0), std::pair(1, 0), std::pair(0, 1)}) {
    if (entrance + dx < 0 || entrance + dx >= width) continue;
    const Cell& side = At(cells, height, entrance + dx, dy);
    if (side->mineGridStatus != kStone) side->mineGridTapStatus = kCanTap;
  }
  return cells;
}

Ref<protos::MineData> Report(MineRun& run) {
  const auto data = MakeRef<protos::MineData>();
  data->mineEntity = MakeRef<protos::MineEntity>();
  // Without a run the client is told layer 1 and gets no cells.
  data->mineEntity->layer = std::max(run.layer, 1);
  data->mineEntity->storageLayer = run.storageLayers;
  if (run.layer > 0) data->mineGridDates = run.cells;
  return data;
}

// Measured from the saved cells, not read from the table row, so it fits the grid as it was built.
// An empty grid gives 0.
int Height(const std::vector<Cell>& cells) {
  int height = 0;
  for (const Cell& cell : cells) height = std::max(height, cell->y + 1);
  return height;
}

// Looks at the sent grid, not the server's, so a chain of cells opened within one save passes in
// whatever order the cells are listed. The width is derived from the cell count, which the caller
// has already matched with the server's grid.
bool HasOpenSide(const std::vector<Ref<protos::MineGridData>>& sent, int height, const Cell& cell) {
  const int width = static_cast<int>(sent.size()) / std::max(height, 1);
  for (const auto [dx, dy] :
       {std::pair(-1, 0), std::pair(0, 1), std::pair(1, 0), std::pair(0, -1)}) {
    const int x = cell->x + dx;
    const int y = cell->y + dy;
    if (x < 0 || y < 0 || x >= width || y >= height) continue;
    if (sent.at(static_cast<size_t>(x) * height + y)->mineGridTapStatus == kUnlocked) return true;
  }
  return false;
}

void PayOut(Player& player, MineRun& run, const Cell& cell) {
  if (cell->dustValue > 0) Grant(player, Currency(kDust, cell->dustValue));
  // The exchange empties the server's cell as it reads the reward, so later reports no longer show
  // it there.
  if (const auto reward = std::exchange(cell->assets, nullptr)) {
    if (reward->assetsType == kRewardCurrency) Grant(player, Currency(reward->id, reward->count));
    if (reward->assetsType == kRewardItem) Grant(player, Items(reward->id, reward->count));
    if (reward->assetsType == kRewardBox) {
      for (int i = 0; i < reward->count; ++i) {
        Grant(player, ParseAssets(player.Row<thornvale::ItemBox_Data>(reward->id)->content));
      }
    }
  }
  // The count keeps a layer from being listed twice when it is played again and its storage cell
  // is opened once more.
  if (cell->mineGridStatus == kStorage && std::ranges::count(run.storageLayers, run.layer) == 0) {
    run.storageLayers.push_back(run.layer);
  }
}

// Takes the client's grid over the server's: each newly opened cell must border the open floor,
// is charged if the client dug it and must be covered by a spent tool if not, and pays once.
void ApplyProgress(Player& player, const std::vector<Ref<protos::MineGridData>>& sent) {
  MineRun& run = player.Part<MineRun>();
  Require(run.layer > 0, kNotReady, "no mine run");
  Require(sent.size() == run.cells.size(), kBadRequest, "the grid differs");
  const int height = Height(run.cells);
  int dug = 0;
  int opened = 0;
  int roles = 0;
  for (size_t i = 0; i < sent.size(); ++i) {
    const Cell& mine = run.cells[i];
    const Cell& theirs = sent[i];
    Require(theirs && theirs->x == mine->x && theirs->y == mine->y, kBadRequest,
            "cells out of order");
    if (theirs->isExistRole) {
      ++roles;
      Require(theirs->mineGridTapStatus == kUnlocked, kBadRequest, "the role stands in rock");
    }
    // Talking to a character is remembered for good: a later save that says otherwise does not
    // undo it.
    if (mine->npc && theirs->npc)
      mine->npc->isTalked = mine->npc->isTalked || theirs->npc->isTalked;
    mine->isExistRole = theirs->isExistRole;
    // Skips cells that are not newly opened. A cell open on the server stays open whatever the
    // client sends, which is what keeps it from paying twice, and a closed one can move from
    // locked to tappable but not back.
    if (mine->mineGridTapStatus == kUnlocked || theirs->mineGridTapStatus != kUnlocked) {
      if (mine->mineGridTapStatus != kUnlocked && theirs->mineGridTapStatus == kCanTap)
        mine->mineGridTapStatus = kCanTap;
      continue;
    }
    Require(mine->mineGridStatus != kStone, kBadRequest, "stone cannot be opened");
    Require(HasOpenSide(sent, height, mine), kBadRequest, "a cell out of reach was opened");
    theirs->isConsumeCurrency ? ++dug : ++opened;
    mine->mineGridTapStatus = kUnlocked;
    PayOut(player, run, mine);
    // Must follow PayOut, which still reads kStorage. Entrance, exit and character keep their
    // kind; EnterNext looks for the opened exit by it.
    if (mine->mineGridStatus == kItem || mine->mineGridStatus == kStorage)
      mine->mineGridStatus = kNull;
  }
  Require(roles == 1, kBadRequest, "the role must stand on one cell");
  Require(opened <= run.toolCells, kBadRequest, "cells opened without a dig or a tool");
  // What a tool left unused lapses with this save: one bomb allows 13 cells, and if 5 were opened
  // the other 8 are gone.
  run.toolCells = 0;
  // Charged once for the whole save: 3 dug cells on a layer with Consume 2 cost 6 pickaxes.
  Pay(player, Currency(kPickax, dug * LayerRow(player, run.layer)->Consume));
}

// A spent mine tool lets the next save open the cells that it reaches.
void CountSpentTools(Player& player, AssetChanged& event) {
  if (event.change.kind != kItemAsset || event.change.num >= 0) return;
  const auto row = player.FindRow<thornvale::Item_items>(event.change.cid);
  if (!row || row->funcType != kMineToolFunction) return;
  const int reach = row->funcNum == std::to_string(kBombKind) ? kBombCells : kBroachCells;
  // The change is negative for a spent item, so it is negated: two bombs at once add 26 cells, one
  // broach adds 3.
  player.Part<MineRun>().toolCells += reach * -event.change.num;
}

void StartPickaxRecharge(Player& player, AssetChanged& event) {
  if (event.change.kind != kCurrencyAsset || event.change.cid != kPickax) return;
  int64_t& since = player.Part<MineRun>().pickaxSince;
  if (Balance(player, kPickax) >= MaxPickax(player)) {
    since = 0;
  } else if (since == 0) {
    since = player.NowSeconds();
  }
}

void GetRunning(Player& player, const protos::getCurRunningMine_C&,
                protos::getCurRunningMine_S& reply) {
  reply.mineData = Report(player.Part<MineRun>());
}

void Create(Player& player, const protos::createNewMine_C& request,
            protos::createNewMine_S& reply) {
  MineRun& run = player.Part<MineRun>();
  Require(run.layer == 0, kBadRequest, "a mine run is going");
  Require(request.layer == 1 || std::ranges::count(run.storageLayers, request.layer) > 0, kLocked,
          "that layer is not stored");
  // A full stock is a condition for entering, not a price: nothing is paid here, and pickaxes are
  // charged as cells are dug.
  Require(Balance(player, kPickax) >= MaxPickax(player), kNotEnoughCurrency,
          "pickaxes are not full");
  run.layer = request.layer;
  run.cells = BuildLayer(player, run.layer);
  // Drops what tools spent outside a run have added, so the new layer starts without an allowance.
  run.toolCells = 0;
  reply.mineData = Report(run);
}

void Save(Player& player, const protos::saveProgress_C& request, protos::saveProgress_S& reply) {
  ApplyProgress(player, request.mineGridDates);
  reply.successful = true;
}

void EnterNext(Player& player, const protos::enterNextMine_C& request,
               protos::enterNextMine_S& reply) {
  // Saved first, so an exit opened in this very request counts. It also checks that a run is going
  // and clears the tool allowance before the next layer is built.
  ApplyProgress(player, request.mineGridDates);
  MineRun& run = player.Part<MineRun>();
  Require(std::ranges::any_of(run.cells,
                              [](const Cell& cell) {
                                return cell->mineGridStatus == kExport &&
                                       cell->mineGridTapStatus == kUnlocked;
                              }),
          kNotReady, "the way down is closed");
  run.layer += 1;
  run.cells = BuildLayer(player, run.layer);
  reply.mineData = Report(run);
}

void End(Player& player, const protos::endProgress_C& request, protos::endProgress_S& reply) {
  ApplyProgress(player, request.mineGridDates);
  MineRun& run = player.Part<MineRun>();
  // Layer 0 is what lets Create start another run.
  run.layer = 0;
  run.cells.clear();
  reply.successful = true;
}

// Rolls the same layer afresh without taking a grid from the client. Progress since the last save
// is dropped, while rewards already paid and layers already stored remain.
void Reset(Player& player, const protos::resetCurMine_C&, protos::resetCurMine_S& reply) {
  MineRun& run = player.Part<MineRun>();
  Require(run.layer > 0, kNotReady, "no mine run");
  run.cells = BuildLayer(player, run.layer);
  run.toolCells = 0;
  reply.mineData = Report(run);
}

// Pickaxes come back one at a time, up to the stock of the player's level.
void PickaxTime(Player& player, const protos::getPickaxTime_C&, protos::getPickaxTime_S& reply) {
  const int room = MaxPickax(player) - Balance(player, kPickax);
  if (room <= 0) return;
  const int64_t now = player.NowSeconds();
  int64_t& since = player.Part<MineRun>().pickaxSince;
  // A start of 0 can be met here when the cap has risen without any change in pickaxes, and one in
  // the future when the clock was set back; both begin a new period now.
  if (since == 0 || since > now) since = now;
  const int64_t periods = (now - since) / kPickaxSeconds;
  // Moves on by whole periods only, so the part already waited is kept. With a start at 1000 and
  // now at 2500, two pickaxes are due, the start becomes 2200 and nextSecond is 300.
  since += periods * kPickaxSeconds;
  reply.appendValue = static_cast<int>(std::min<int64_t>(periods, room));
  // False once this grant fills the stock, and then no next time is sent.
  reply.successful = reply.appendValue < room;
  if (reply.successful) reply.nextSecond = static_cast<int>(since + kPickaxSeconds - now);
  Grant(player, Currency(kPickax, reply.appendValue));
}

const Feature kMine("mine", [](Registry& registry) {
  registry.Route(GetRunning);
  registry.Route(Create);
  registry.Route(Save);
  registry.Route(EnterNext);
  registry.Route(End);
  registry.Route(Reset);
  registry.Route(PickaxTime);
  registry.On(CountSpentTools);
  registry.On(StartPickaxRecharge);
});

}  // namespace
}  // namespace sandbox
