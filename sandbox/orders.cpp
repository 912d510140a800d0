#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "protos/order.h"
#include "protos/order_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/Common.h"
#include "tables/Item.h"
#include "tables/Order.h"

namespace sandbox {
namespace {

using thornvale::Order_Consumables_Normal;
using thornvale::Order_Data;
using thornvale::Order_Default;

enum Quality : int { kNormal = 0, kRare = 1, kEpic = 2 };

constexpr int kEpicReward = 1901;  // A supply box.
constexpr int kMostKindsAsked = 3;
constexpr int64_t kDefaultDeliverSeconds = 15;

// The board: one order for each slot that the player's level has opened, by slot id.
struct Board {
  static constexpr char kName[] = "orders";
  std::map<int, Ref<protos::OrderGrid>> slots;
  int64_t deliveredAt = 0;  // Until then the boat is out, in Unix milliseconds.
  int dealt = 0;            // How many orders the board has dealt, for the first ones.

  void Fields(auto& visit) {
    visit("slots", slots);
    visit("deliveredAt", deliveredAt);
    visit("dealt", dealt);
  }
};

int Level(Player& player) { return Profile(player).ageLevel; }

int64_t DeliverMilliseconds(Player& player) {
  for (const auto& row : player.Rows<thornvale::Common_items>()) {
    if (row->key != "OrderDeliverSecond") continue;
    return std::stoll(row->value.substr(0, row->value.find('|'))) * 1000;
  }
  return kDefaultDeliverSeconds * 1000;
}

// "least_most" of the levels at which an item is asked for.
bool AskedAtLevel(const Order_Consumables_Normal& row, int level) {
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
void PriceOrder(Player& player, protos::OrderGrid& grid) {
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

int RollQuality(Player& player, const Order_Data& slot) {
  // "normal|rare|epic" weights.
  std::vector<int> weights;
  for (size_t start = 0; start < slot.QualityRate.size();) {
    const size_t end = std::min(slot.QualityRate.find('|', start), slot.QualityRate.size());
    weights.push_back(std::stoi(slot.QualityRate.substr(start, end - start)));
    start = end + 1;
  }
  int total = 0;
  for (const int weight : weights) total += weight;
  if (total <= 0) return kNormal;
  int roll = player.Roll(1, total);
  for (size_t quality = 0; quality < weights.size(); ++quality) {
    if ((roll -= weights[quality]) <= 0) return static_cast<int>(quality);
  }
  return kNormal;
}

void AskForGoods(Player& player, protos::OrderGrid& grid) {
  std::vector<Ref<Order_Consumables_Normal>> goods;
  for (const auto& row : player.Rows<Order_Consumables_Normal>()) {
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
Ref<Order_Default> FirstOrder(Player& player, int dealt) {
  int index = 0;
  for (const auto& row : player.Rows<Order_Default>()) {
    if (row->Level > Level(player)) continue;
    if (index++ == dealt) return row;
  }
  return nullptr;
}

Ref<protos::OrderGrid> Deal(Player& player, const Order_Data& slot) {
  Board& board = player.Part<Board>();
  const auto grid = MakeRef<protos::OrderGrid>();
  grid->orderId = slot.id;
  grid->titleId = player.Roll(1, 4);
  if (const auto first = FirstOrder(player, board.dealt)) {
    grid->consumables.push_back(Needed(first->Consumables, first->ConsumableCount));
    grid->titleId = first->TitleId;
    grid->rewardExp = first->RewardExp;
    grid->rewardCoin = first->RewardCoin;
    grid->defaultId = first->id;
  } else {
    grid->quality = RollQuality(player, slot);
    AskForGoods(player, *grid);
    PriceOrder(player, *grid);
    if (grid->quality == kRare) grid->rewardCoin += grid->rewardCoin * slot.AdvancedOrder / 100;
    if (grid->quality == kEpic) {
      grid->rewardItemId = kEpicReward;
      grid->rewardItemCount = 1;
    }
  }
  ++board.dealt;
  board.slots[slot.id] = grid;
  return grid;
}

void Report(Player& player, const Ref<protos::OrderGrid>& grid) {
  if (!player.updates->Order) player.updates->Order = MakeRef<protos::Order>();
  player.updates->Order->Grid.push_back(grid);
}

void OpenSlots(Player& player) {
  Board& board = player.Part<Board>();
  for (const auto& slot : player.Rows<Order_Data>()) {
    if (slot->UnlockLevel <= Level(player) && !board.slots.contains(slot->id))
      Report(player, Deal(player, *slot));
  }
}

Ref<protos::OrderGrid> RequireOrder(Player& player, int orderId) {
  Board& board = player.Part<Board>();
  Require(board.slots.contains(orderId), kNotFound, "no such order");
  return board.slots.at(orderId);
}

bool Waits(const protos::OrderGrid& grid) { return grid.countDown > 0; }

void Complete(Player& player, const protos::TryCompletedOrder_C& request,
              protos::TryCompletedOrder_S& reply) {
  Board& board = player.Part<Board>();
  const Ref<protos::OrderGrid> order = RequireOrder(player, request.orderId);
  Require(!Waits(*order), kNotReady, "the slot waits for its next order");
  // The client's countdown is cut to whole seconds, so it may ask a little early.
  Require(board.deliveredAt <= player.Now() + kGraceMilliseconds, kNotReady, "the boat is out");
  Require(!order->consumables.empty() || request.existAd, kBadRequest, "no ad was watched");
  for (const auto& needed : order->consumables) Pay(player, Items(needed->cid, needed->num));
  Grant(player, Experience(order->rewardExp));
  Grant(player, Coins(order->rewardCoin));
  if (order->rewardItemId > 0) Grant(player, Items(order->rewardItemId, order->rewardItemCount));
  board.deliveredAt = player.Now() + DeliverMilliseconds(player);
  Report(player, Deal(player, *player.Row<Order_Data>(request.orderId)));
  player.updates->Order->ReceiveOrder = order;
  reply.orderId = request.orderId;
  reply.result = true;
}

void Delete(Player& player, const protos::TryDelOrder_C& request, protos::TryDelOrder_S& reply) {
  const Ref<protos::OrderGrid> order = RequireOrder(player, request.orderId);
  Require(!Waits(*order), kBadRequest, "the slot waits already");
  const auto slot = player.Row<Order_Data>(request.orderId);
  order->countDown = player.Now() + static_cast<int64_t>(slot->CountDown * 1000);
  Report(player, order);
  reply.orderId = request.orderId;
  reply.result = true;
}

void Restore(Player& player, const protos::TryRestoreOrder_C& request,
             protos::TryRestoreOrder_S& reply) {
  const Ref<protos::OrderGrid> order = RequireOrder(player, request.orderId);
  reply.orderId = request.orderId;
  if (!Waits(*order)) return;
  if (request.isUseDiamond) {
    Pay(player, Diamonds(player.Row<Order_Data>(request.orderId)->SpeedUp));
  } else {
    Require(order->countDown <= player.Now() + kGraceMilliseconds, kNotReady, "still waiting");
  }
  Report(player, Deal(player, *player.Row<Order_Data>(request.orderId)));
  reply.result = true;
}

void ShowBoard(Player& player, Login&) {
  OpenSlots(player);
  if (!player.updates->Order) player.updates->Order = MakeRef<protos::Order>();
  auto& grids = player.updates->Order->Grid;
  grids.clear();
  for (const auto& [id, grid] : player.Part<Board>().slots) grids.push_back(grid);
}

void OpenNewSlots(Player& player, LevelReached&) { OpenSlots(player); }

const Feature kOrders("orders", [](Registry& registry) {
  registry.Route(Complete);
  registry.Route(Delete);
  registry.Route(Restore);
  registry.On(ShowBoard);
  registry.On(OpenNewSlots);
});

}  // namespace
}  // namespace sandbox
