#include <algorithm>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "protos/order.h"
#include "protos/order_records.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/common_settings.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/profile.h"
#include "sandbox/rules/progress.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/BeachMarket.h"
#include "tables/Item.h"
#include "tables/Order.h"

namespace sandbox {
namespace {

using thornvale::BeachMarket_NeedValue;
using thornvale::Order_Data;

enum Quality : int { kNormal = 0, kRare = 1, kEpic = 2 };

constexpr int kEpicReward = 1901;   // A supply box.
constexpr int kBeachReward = 1601;  // A shell.
constexpr int64_t kBeachRefreshSeconds = 2 * 60 * 60;
constexpr int kMostKindsAsked = 3;
constexpr int64_t kDefaultDeliverSeconds = 15;

// A board: one order for each slot that the player's level has opened, by slot id.
template <class Grid>
struct BoardState {
  std::map<int, Ref<Grid>> slots;
  int64_t deliveredAt = 0;  // Until then the boat is out, in Unix milliseconds.
  int dealt = 0;            // How many orders the board has dealt, for the first ones.

  void Fields(auto& visit) {
    visit("slots", slots);
    visit("deliveredAt", deliveredAt);
    visit("dealt", dealt);
  }
};

struct Board : BoardState<protos::OrderGrid> {
  static constexpr char kName[] = "orders";
};

// The beach market's board, with its points toward the next stage and its next refresh.
struct BeachBoard : BoardState<protos::OrderElvesGrid> {
  static constexpr char kName[] = "beach_orders";
  int points = 0;
  int level = 1;
  int64_t nextRefresh = 0;

  void Fields(auto& visit) {
    BoardState::Fields(visit);
    visit("points", points);
    visit("level", level);
    visit("nextRefresh", nextRefresh);
  }
};

// What tells the pier's board from the beach market's.
struct PierKind {
  using State = Board;
  using Grid = protos::OrderGrid;
  using Section = protos::Order;
  using Slot = thornvale::Order_Data;
  using Default = thornvale::Order_Default;
  using Goods = thornvale::Order_Consumables_Normal;
  static Ref<Section>& SectionOf(protos::Updates& updates) { return updates.Order; }
};

struct BeachKind {
  using State = BeachBoard;
  using Grid = protos::OrderElvesGrid;
  using Section = protos::OrderElves;
  using Slot = thornvale::BeachMarket_Data;
  using Default = thornvale::BeachMarket_Default;
  using Goods = thornvale::BeachMarket_Consumables_Normal;
  static Ref<Section>& SectionOf(protos::Updates& updates) { return updates.OrderElves; }
};

int Level(Player& player) { return Profile(player).ageLevel; }

int64_t DeliverMilliseconds(Player& player) {
  const auto value = CommonSetting(player, "OrderDeliverSecond");
  if (!value) return kDefaultDeliverSeconds * 1000;
  return std::stoll(value->substr(0, value->find('|'))) * 1000;
}

// "least_most" of the levels at which an item is asked for.
bool AskedAtLevel(const auto& row, int level) {
  const size_t split = row.ItemUnlockLevelInterval.find('_');
  const int least = std::stoi(row.ItemUnlockLevelInterval.substr(0, split));
  const int most =
      split == std::string::npos ? least : std::stoi(row.ItemUnlockLevelInterval.substr(split + 1));
  return least <= level && level <= most;
}

Ref<protos::Item> Needed(int item, int count) {
  const auto needed = MakeRef<protos::Item>();
  needed->sid = item;
  needed->cid = item;
  needed->num = count;
  return needed;
}

// Coins and experience for what an order asks, from the items' own prices.
void PriceOrder(Player& player, auto& grid) {
  int coins = 0;
  int experience = 0;
  for (const auto& needed : grid.consumables) {
    const auto item = player.Row<thornvale::Item_items>(needed->cid);
    coins += item->price * needed->num;
    experience += (item->exp + 1) * needed->num;
  }
  grid.rewardCoin = coins + 10;
  grid.rewardExp = experience;
}

int RollQuality(Player& player, const auto& slot) {
  // "normal|rare|epic" weights.
  std::vector<int> weights;
  for (size_t start = 0; start < slot.QualityRate.size();) {
    const size_t end = std::min(slot.QualityRate.find('|', start), slot.QualityRate.size());
    weights.push_back(std::stoi(slot.QualityRate.substr(start, end - start)));
    start = end + 1;
  }
  const std::optional<size_t> quality = player.PickWeighted(weights);
  return quality ? static_cast<int>(*quality) : kNormal;
}

template <class Kind>
void AskForGoods(Player& player, typename Kind::Grid& grid) {
  std::vector<Ref<typename Kind::Goods>> goods;
  for (const auto& row : player.Rows<typename Kind::Goods>()) {
    if (AskedAtLevel(*row, Level(player))) goods.push_back(row);
  }
  Require(!goods.empty(), kServerFault, "no goods to ask for at this level");
  const int kinds = player.Roll(1, std::min<int>(kMostKindsAsked, static_cast<int>(goods.size())));
  for (int kind = 0; kind < kinds; ++kind) {
    const int pick = player.Roll(0, static_cast<int>(goods.size()) - 1);
    const auto row = goods[pick];
    goods.erase(goods.begin() + pick);
    grid.consumables.push_back(Needed(row->ItemId, player.Roll(1, std::max(row->MaxCount, 1))));
  }
}

// The order that a player of this level gets as the n-th of the board, if the table has one.
template <class Kind>
Ref<typename Kind::Default> FirstOrder(Player& player, int dealt) {
  int index = 0;
  for (const auto& row : player.Rows<typename Kind::Default>()) {
    if (row->Level > Level(player)) continue;
    if (index++ == dealt) return row;
  }
  return nullptr;
}

template <class Kind>
Ref<typename Kind::Grid> Deal(Player& player, const typename Kind::Slot& slot) {
  auto& board = player.Part<typename Kind::State>();
  const auto grid = MakeRef<typename Kind::Grid>();
  grid->orderId = slot.id;
  grid->titleId = player.Roll(1, 4);
  if (const auto first = FirstOrder<Kind>(player, board.dealt)) {
    grid->consumables.push_back(Needed(first->Consumables, first->ConsumableCount));
    grid->titleId = first->TitleId;
    grid->rewardExp = first->RewardExp;
    grid->rewardCoin = first->RewardCoin;
    grid->defaultId = first->id;
  } else {
    AskForGoods<Kind>(player, *grid);
    PriceOrder(player, *grid);
    if constexpr (std::is_same_v<Kind, PierKind>) {
      grid->quality = RollQuality(player, slot);
      if (grid->quality == kRare) grid->rewardCoin += grid->rewardCoin * slot.AdvancedOrder / 100;
    }
    if (grid->quality == kEpic) {
      grid->rewardItemId = kEpicReward;
      grid->rewardItemCount = 1;
    }
  }
  // A beach order pays an item besides its points, which are its experience.
  if constexpr (std::is_same_v<Kind, BeachKind>) {
    if (grid->rewardItemId == 0) {
      grid->rewardItemId = kBeachReward;
      grid->rewardItemCount = 1;
    }
  }
  ++board.dealt;
  board.slots[slot.id] = grid;
  return grid;
}

// The points of the beach market's stage, and what finishing it pays.
Ref<BeachMarket_NeedValue> Stage(Player& player) {
  return player.FindRow<BeachMarket_NeedValue>(player.Part<BeachBoard>().level);
}

void DescribeStage(Player& player, protos::OrderElves& section) {
  const BeachBoard& board = player.Part<BeachBoard>();
  const auto stage = Stage(player);
  section.curPoint = board.points;
  section.maxPoint = stage ? stage->Points : 0;
  section.curLevel = board.level;
  section.nextRefreshTime = board.nextRefresh;
}

// The client takes the beach market's points and stage from each section of its board, so every
// one carries them, also one that only a deleted or refreshed order brings; it read 0/0 after a
// delete.
template <class Kind>
Ref<typename Kind::Section>& Section(Player& player) {
  auto& section = Kind::SectionOf(*player.updates);
  if (section) return section;
  section = MakeRef<typename Kind::Section>();
  if constexpr (std::is_same_v<Kind, BeachKind>) DescribeStage(player, *section);
  return section;
}

template <class Kind>
void Report(Player& player, const Ref<typename Kind::Grid>& grid) {
  Section<Kind>(player)->Grid.push_back(grid);
}

template <class Kind>
void OpenSlots(Player& player) {
  auto& board = player.Part<typename Kind::State>();
  for (const auto& slot : player.Rows<typename Kind::Slot>()) {
    if (slot->UnlockLevel <= Level(player) && !board.slots.contains(slot->id))
      Report<Kind>(player, Deal<Kind>(player, *slot));
  }
}

template <class Kind>
Ref<typename Kind::Grid> RequireOrder(Player& player, int orderId) {
  auto& board = player.Part<typename Kind::State>();
  Require(board.slots.contains(orderId), kNotFound, "no such order");
  return board.slots.at(orderId);
}

bool Waits(const auto& grid) { return grid.countDown > 0; }

// Takes the goods and pays the rewards; the boat is then out for the delivery time.
template <class Kind>
Ref<typename Kind::Grid> Fill(Player& player, int orderId, bool watchedAd) {
  auto& board = player.Part<typename Kind::State>();
  const auto order = RequireOrder<Kind>(player, orderId);
  Require(!Waits(*order), kNotReady, "the slot waits for its next order");
  // The client's countdown is cut to whole seconds, so it may ask a little early.
  Require(board.deliveredAt <= player.Now() + kGraceMilliseconds, kNotReady, "the boat is out");
  Require(!order->consumables.empty() || watchedAd, kBadRequest, "no ad was watched");
  for (const auto& needed : order->consumables) Pay(player, Items(needed->cid, needed->num));
  // A gift order's supply box is opened as it is paid, as the beach market's stage opens its box.
  if (order->rewardItemId > 0)
    Grant(player, OpenItemBoxes(player, {Items(order->rewardItemId, order->rewardItemCount)}));
  board.deliveredAt = player.Now() + DeliverMilliseconds(player);
  Report<Kind>(player, Deal<Kind>(player, *player.Row<typename Kind::Slot>(orderId)));
  Section<Kind>(player)->ReceiveOrder = order;
  return order;
}

template <class Kind>
void Wait(Player& player, int orderId) {
  const auto order = RequireOrder<Kind>(player, orderId);
  Require(!Waits(*order), kBadRequest, "the slot waits already");
  const auto slot = player.Row<typename Kind::Slot>(orderId);
  order->countDown = player.Now() + static_cast<int64_t>(slot->CountDown * 1000);
  Report<Kind>(player, order);
}

template <class Kind>
bool Refill(Player& player, int orderId, bool isUseDiamond) {
  const auto order = RequireOrder<Kind>(player, orderId);
  if (!Waits(*order)) return false;
  const auto slot = player.Row<typename Kind::Slot>(orderId);
  if (isUseDiamond) {
    Pay(player, DiscountedPrice(player, Diamonds(slot->SpeedUp)));
  } else {
    Require(order->countDown <= player.Now() + kGraceMilliseconds, kNotReady, "still waiting");
  }
  Report<Kind>(player, Deal<Kind>(player, *slot));
  return true;
}

void Complete(Player& player, const protos::TryCompletedOrder_C& request,
              protos::TryCompletedOrder_S& reply) {
  const auto order = Fill<PierKind>(player, request.orderId, request.existAd);
  Grant(player, Experience(order->rewardExp));
  Grant(player, Coins(order->rewardCoin));
  player.Raise(OrderFilled{request.orderId});
  reply.orderId = request.orderId;
  reply.result = true;
}

// The slot waits for its next order.
template <class Kind, class Request>
void Delete(Player& player, const Request& request, typename Request::Reply& reply) {
  Wait<Kind>(player, request.orderId);
  reply.orderId = request.orderId;
  reply.result = true;
}

template <class Kind, class Request>
void Restore(Player& player, const Request& request, typename Request::Reply& reply) {
  reply.orderId = request.orderId;
  reply.result = Refill<Kind>(player, request.orderId, request.isUseDiamond);
}

template <class Kind>
void ShowWholeBoard(Player& player) {
  OpenSlots<Kind>(player);
  auto& grids = Section<Kind>(player)->Grid;
  grids.clear();
  for (const auto& [id, grid] : player.Part<typename Kind::State>().slots) grids.push_back(grid);
}

void ShowBoard(Player& player, Login&) { ShowWholeBoard<PierKind>(player); }

void OpenNewSlots(Player& player, EraReached&) {
  OpenSlots<PierKind>(player);
  OpenSlots<BeachKind>(player);
}

void ReportPoints(Player& player) { DescribeStage(player, *Section<BeachKind>(player)); }

int64_t RefreshMilliseconds() { return kBeachRefreshSeconds * 1000; }

void ShowBeach(Player& player, Login&) {
  BeachBoard& board = player.Part<BeachBoard>();
  if (board.nextRefresh == 0) board.nextRefresh = player.Now() + RefreshMilliseconds();
  ShowWholeBoard<BeachKind>(player);
  ReportPoints(player);
}

void CompleteElves(Player& player, const protos::TryCompletedOrderElves_C& request,
                   protos::TryCompletedOrderElves_S& reply) {
  const auto order = Fill<BeachKind>(player, request.orderId, request.existAd);
  BeachBoard& board = player.Part<BeachBoard>();
  board.points += order->rewardExp;
  const auto stage = Stage(player);
  if (stage && stage->Points > 0 && board.points >= stage->Points) {
    const Assets reward = ParseAssets(stage->Reward);
    // A box won at a stage is opened as it is given, as the reward window shows it: its contents go
    // to the warehouse, where the box itself would lie in a stock that no window shows.
    Grant(player, OpenItemBoxes(player, reward));
    reply.stageAssets = ToMessages(reward);
    board.points -= stage->Points;
    ++board.level;
  }
  ReportPoints(player);
  reply.orderId = request.orderId;
  reply.result = true;
  reply.curPoint = board.points;
  reply.maxPoint = Section<BeachKind>(player)->maxPoint;
  reply.curLevel = board.level;
}

// The whole beach board is dealt again when its time comes. The client's countdown is cut to
// whole seconds and may ask early, or twice: then nothing changes.
void RefreshElves(Player& player, const protos::TryRefreshOrderElves_C&,
                  protos::TryRefreshOrderElves_S& reply) {
  BeachBoard& board = player.Part<BeachBoard>();
  if (board.nextRefresh > player.Now() + kGraceMilliseconds) return;
  board.slots.clear();
  board.nextRefresh = player.Now() + RefreshMilliseconds();
  OpenSlots<BeachKind>(player);
  ReportPoints(player);
  reply.result = true;
}

const Feature kOrders("orders", [](Registry& registry) {
  registry.Route(Complete);
  registry.Route(Delete<PierKind, protos::TryDelOrder_C>);
  registry.Route(Restore<PierKind, protos::TryRestoreOrder_C>);
  registry.Route(CompleteElves);
  registry.Route(Delete<BeachKind, protos::TryDelOrderElves_C>);
  registry.Route(Restore<BeachKind, protos::TryRestoreOrderElves_C>);
  registry.Route(RefreshElves);
  registry.On(ShowBoard);
  registry.On(ShowBeach);
  registry.On(OpenNewSlots);
});

}  // namespace
}  // namespace sandbox
