/*
 * Runs a market of stalls with randomly drawn goods, and a well whose slots offer an item that the
 * player wishes for. Both are kept in the saved Market part as beans that are changed in place and
 * put into the player's updates to show the change. Stalls and slots open by level or for
 * diamonds, then move between for sale and sold out. The stalls share one wait and are all stocked
 * again when it ends or is paid off; the well has its own wait between wishes. The other handlers
 * count on ShowMarket having created the entries at login.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "protos/market.h"
#include "protos/order_records.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/rules/profile.h"
#include "sandbox/server/events.h"
#include "sandbox/server/feature.h"
#include "tables/Formula.h"
#include "tables/Item.h"
#include "tables/Market.h"

namespace sandbox {
namespace {

using thornvale::Market_Data;
using thornvale::Market_Grid;
using thornvale::Market_Item;
using thornvale::Market_ItemBox;
using thornvale::Market_WishingWell;

// The numbers go to the client as the status of a bean. Only slots are ever kEmpty; a stall is
// stocked in the same step that opens it.
enum Status : int { kLocked = 0, kEmpty = 1, kForSale = 2, kSoldOut = 3 };

constexpr int kMarketRow = 1;
constexpr int kResetFormula = 4;

// The stalls and the well slots by index (the table row's id less 1), with the end of each wait.
struct Market {
  static constexpr char kName[] = "market";
  std::map<int, Ref<protos::MarketGridBean>> stalls;
  std::map<int, Ref<protos::MarketWellGridBean>> well;
  // 0 until OpenFreeOnes starts the first wait.
  int64_t nextRefresh = 0;
  // 0 lies in the past, so the first wish does not have to wait.
  int64_t wellReady = 0;

  void Fields(auto& visit) {
    visit("stalls", stalls);
    visit("well", well);
    visit("nextRefresh", nextRefresh);
    visit("wellReady", wellReady);
  }
};

int Level(Player& player) { return Profile(player).ageLevel; }

Ref<Market_Data> Settings(Player& player) { return player.Row<Market_Data>(kMarketRow); }

// "least_most", inclusive.
int RollCount(Player& player, const std::string& range) {
  // "2_5" rolls from 2 to 5, "3" has no separator and gives 3, and "5_2" gives 5, as the upper end
  // is raised to the lower one. Text that does not begin with a number makes stoi throw.
  const size_t split = range.find('_');
  const int least = std::stoi(range.substr(0, split));
  const int most = split == std::string::npos ? least : std::stoi(range.substr(split + 1));
  return player.Roll(least, std::max(least, most));
}

// Every row has some chance.
template <class Row>
Ref<Row> Pick(Player& player, const std::vector<Ref<Row>>& rows) {
  // Weights stand in the order of the rows, so the drawn index fits both. The rows must not be
  // empty, which Affordable sees to; the last one is taken when no index is drawn.
  std::vector<int> weights;
  for (const auto& row : rows) weights.push_back(std::max(row->Weight, 1));
  return rows.at(player.PickWeighted(weights).value_or(rows.size() - 1));
}

// Serves the tables whose rows have a LevelLimit. A row counts from the very level that it names,
// and an empty result is refused here, so callers can draw at once.
template <class Row>
std::vector<Ref<Row>> Affordable(Player& player) {
  std::vector<Ref<Row>> rows;
  for (const auto& row : player.Rows<Row>()) {
    if (row->LevelLimit <= Level(player)) rows.push_back(row);
  }
  Require(!rows.empty(), kServerFault, "the market has nothing for this level");
  return rows;
}

Ref<protos::Assets> Message(const Asset& asset) { return ToMessages({asset}).front(); }

void FillWithGoods(Player& player, protos::MarketGridBean& stall) {
  const auto row = Pick(player, Affordable<Market_Item>(player));
  const int count = RollCount(player, row->Count);
  // Only the first entry of buyPrice is used. It is the price of one piece, so 4 pieces at 30 sell
  // for 120.
  Asset price = ParseAssets(row->buyPrice).at(0);
  price.num *= count;
  // The same bean is stocked again and again, so the mark of an earlier box has to be taken off.
  stall.isBox = false;
  stall.assetsBean = ToMessages({Items(row->ItemId, count)});
  stall.sellingPrice = Message(price);
}

// A good drawn twice for one box is listed once, with both counts, so the box shows it once.
void AddToBox(Assets& goods, const Asset& good) {
  const auto same = std::ranges::find(goods, good.cid, &Asset::cid);
  if (same == goods.end()) {
    goods.push_back(good);
  } else {
    same->num += good.num;
  }
}

// A box of several goods for diamonds, below what they would cost one by one.
void FillWithBox(Player& player, protos::MarketGridBean& stall) {
  const auto settings = Settings(player);
  Assets goods;
  int worth = 0;
  for (int slot = 0; slot < settings->BoxItemCount; ++slot) {
    const auto row = Pick(player, Affordable<Market_ItemBox>(player));
    const Asset good = Items(row->ItemId, RollCount(player, row->Count));
    AddToBox(goods, good);
    // Each draw adds to the worth, also when AddToBox merged it into a good already listed.
    worth += player.Row<thornvale::Item_items>(row->ItemId)->diamond * good.num;
  }
  stall.isBox = true;
  stall.assetsBean = ToMessages(goods);
  // BoxItemDiscount is the percentage that remains to be paid: a worth of 35 at 80 gives 2800 /
  // 100 = 28. The division rounds down, and the floor of 1 keeps a box of cheap goods from costing
  // nothing.
  stall.sellingPrice = Message(Diamonds(std::max(1, worth * settings->BoxItemDiscount / 100)));
}

void Stock(Player& player, protos::MarketGridBean& stall) {
  stall.status = kForSale;
  // A probability of 20 makes a box of the rolls 1 to 20; 0 gives no boxes and 100 gives nothing
  // else.
  if (player.Roll(1, 100) <= Settings(player)->MarketRefresnBoxProbability) {
    FillWithBox(player, stall);
  } else {
    FillWithGoods(player, stall);
  }
}

// Made on first use and shared after that, so several reports within one request add to the same
// bean instead of replacing each other.
Ref<protos::MarketBean>& Section(Player& player) {
  if (!player.updates->marketBean) player.updates->marketBean = MakeRef<protos::MarketBean>();
  return player.updates->marketBean;
}

void ReportStall(Player& player, const Ref<protos::MarketGridBean>& stall) {
  Section(player)->gridBeans.push_back(stall);
}

void ReportSlot(Player& player, const Ref<protos::MarketWellGridBean>& slot) {
  Section(player)->wellGridBeans.push_back(slot);
}

void RestockAll(Player& player) {
  Market& market = player.Part<Market>();
  for (const auto& [index, stall] : market.stalls) {
    // Locked stalls stay as they are. The others get new goods even when the old ones were not
    // bought.
    if (stall->status == kLocked) continue;
    Stock(player, *stall);
    ReportStall(player, stall);
  }
  // Counted from now and not from the old end, so a long absence brings one refresh rather than
  // several. The LL suffix makes the multiplication 64 bits wide.
  market.nextRefresh = player.Now() + Settings(player)->MarketRefreshTime * 1000LL;
  Section(player)->nextRefreshGridTime = market.nextRefresh;
}

// Stalls and slots without a price of opening open with the level that they ask for.
void OpenFreeOnes(Player& player) {
  // Can run any number of times: it adds entries that are missing and may open locked ones, while
  // open ones keep their goods.
  Market& market = player.Part<Market>();
  for (const auto& row : player.Rows<Market_Grid>()) {
    // For an index not seen before, operator[] adds a null entry, which the next step replaces
    // with a bean. Row 1 belongs to index 0.
    auto& stall = market.stalls[row->id - 1];
    if (!stall) {
      stall = MakeRef<protos::MarketGridBean>();
      stall->index = row->id - 1;
    }
    if (stall->status == kLocked && row->Diamond == 0 && row->Level <= Level(player))
      Stock(player, *stall);
  }
  for (const auto& row : player.Rows<Market_WishingWell>()) {
    // Row 0 would get the index -1, so the loops over this table pass it by.
    if (row->id == 0) continue;
    auto& slot = market.well[row->id - 1];
    if (!slot) {
      slot = MakeRef<protos::MarketWellGridBean>();
      slot->index = row->id - 1;
    }
    if (slot->status == kLocked && row->Diamond == 0 && row->LevelLimit <= Level(player))
      slot->status = kEmpty;
  }
  if (market.nextRefresh == 0)
    market.nextRefresh = player.Now() + Settings(player)->MarketRefreshTime * 1000LL;
}

void ShowMarket(Player& player, Login&) {
  // Goes first, as the steps below walk the entries that it creates.
  OpenFreeOnes(player);
  Market& market = player.Part<Market>();
  // The board's wait may have run out while the player was away; the client only starts a
  // countdown that has time left, so it is refreshed here as it would have been then.
  if (market.nextRefresh <= player.Now() + kGraceMilliseconds) RestockAll(player);
  const auto& section = Section(player);
  // RestockAll may have reported stalls already, and without clearing they would be listed twice.
  section->gridBeans.clear();
  section->wellGridBeans.clear();
  for (const auto& [index, stall] : market.stalls) section->gridBeans.push_back(stall);
  for (const auto& [index, slot] : market.well) section->wellGridBeans.push_back(slot);
  section->nextRefreshGridTime = market.nextRefresh;
  section->wellRefreshTime = market.wellReady;
}

void OpenWithTheEra(Player& player, EraReached&) {
  OpenFreeOnes(player);
  // OpenFreeOnes does not tell which ones it opened, so the whole market is reported.
  for (const auto& [index, stall] : player.Part<Market>().stalls) ReportStall(player, stall);
  for (const auto& [index, slot] : player.Part<Market>().well) ReportSlot(player, slot);
}

// The index comes from the request, so it is checked before the lookup. The caller gets the saved
// bean itself, and its changes to it stay.
Ref<protos::MarketGridBean> RequireStall(Player& player, int index) {
  auto& stalls = player.Part<Market>().stalls;
  Require(stalls.contains(index), kNotFound, "no such stall");
  return stalls.at(index);
}

void BuyStall(Player& player, const protos::TryPayGrid_C& request, protos::TryPayGrid_S& reply) {
  const auto stall = RequireStall(player, request.index);
  Require(stall->status == kForSale, kBadRequest, "nothing for sale");
  // A box's price in diamonds shows after a running discount of diamonds.
  Pay(player, WithDiscountedDiamonds(player, FromMessages({stall->sellingPrice})));
  // Payment stands before the grant and the new status, so an exception from it would leave the
  // goods for sale.
  Grant(player, FromMessages(stall->assetsBean));
  stall->status = kSoldOut;
  ReportStall(player, stall);
  reply.index = request.index;
}

void OpenStall(Player& player, const protos::TryAddNewGrid_C&, protos::TryAddNewGrid_S& reply) {
  Market& market = player.Part<Market>();
  for (const auto& row : player.Rows<Market_Grid>()) {
    // The request names no stall: the first locked one in table order is next, and none can be
    // skipped. at() throws if OpenFreeOnes has not made the entry.
    const auto& stall = market.stalls.at(row->id - 1);
    if (stall->status != kLocked) continue;
    Require(row->Level <= Level(player), kLocked, "the next stall needs a higher level");
    Pay(player, DiscountedPrice(player, Diamonds(row->Diamond)));
    Stock(player, *stall);
    ReportStall(player, stall);
    reply.index = stall->index;
    return;
  }
  Refuse(kLimitReached, "every stall is open");
}

// The price of a refresh falls as the wait runs down.
int RefreshPrice(Player& player, int64_t endMilliseconds) {
  return TimeLeftPrice(player, kResetFormula, endMilliseconds);
}

void Refresh(Player& player, const protos::TryRefreshMarketGrid_C& request,
             protos::TryRefreshMarketGrid_S&) {
  Market& market = player.Part<Market>();
  if (request.isPay) {
    // Paying works at any point of the wait, and the price is worked out before RestockAll starts
    // a new one.
    Pay(player, DiscountedPrice(player, Diamonds(RefreshPrice(player, market.nextRefresh))));
  } else if (market.nextRefresh > player.Now() + kGraceMilliseconds) {
    // The client's countdown is cut to whole seconds; an early or repeated ask changes nothing.
    Section(player)->nextRefreshGridTime = market.nextRefresh;
    return;
  }
  RestockAll(player);
}

Ref<protos::MarketWellGridBean> RequireSlot(Player& player, int index) {
  auto& well = player.Part<Market>().well;
  Require(well.contains(index), kNotFound, "no such slot");
  return well.at(index);
}

void Wish(Player& player, const protos::TryGet_C& request, protos::TryGet_S&) {
  Market& market = player.Part<Market>();
  Require(market.wellReady <= player.Now() + kGraceMilliseconds, kNotReady, "the well cools down");
  const auto item = player.Row<thornvale::Item_items>(request.itemID);
  // One wish puts the same item into each open slot, with a count rolled for each, and replaces
  // what was left unsold there.
  for (const auto& row : player.Rows<Market_WishingWell>()) {
    if (row->id == 0) continue;
    const auto& slot = market.well.at(row->id - 1);
    if (slot->status == kLocked) continue;
    const int count =
        player.Roll(row->ItemCountMin, std::max(row->ItemCountMin, row->ItemCountMax));
    slot->status = kForSale;
    slot->assetsBean = Message(Items(item->id, count));
    // An item price of 12 and a count of 5 ask for 60 coins. An item priced at 0 still costs 1.
    slot->sellingPrice = Message(Coins(std::max(1, item->price * count)));
    ReportSlot(player, slot);
  }
  market.wellReady = player.Now() + Settings(player)->WishingWellRefreshTime * 1000LL;
  Section(player)->wellRefreshTime = market.wellReady;
}

void BuySlot(Player& player, const protos::TryPayWellGrid_C& request,
             protos::TryPayWellGrid_S& reply) {
  const auto slot = RequireSlot(player, request.index);
  Require(slot->status == kForSale, kBadRequest, "nothing for sale");
  // Wish sets these prices in coins, so the diamond discount that BuyStall applies has no place
  // here.
  Pay(player, FromMessages({slot->sellingPrice}));
  Grant(player, FromMessages({slot->assetsBean}));
  slot->status = kSoldOut;
  ReportSlot(player, slot);
  reply.index = request.index;
}

void OpenSlot(Player& player, const protos::TryAddNewWellGrid_C&,
              protos::TryAddNewWellGrid_S& reply) {
  Market& market = player.Part<Market>();
  for (const auto& row : player.Rows<Market_WishingWell>()) {
    if (row->id == 0) continue;
    const auto& slot = market.well.at(row->id - 1);
    if (slot->status != kLocked) continue;
    Require(row->LevelLimit <= Level(player), kLocked, "the next slot needs a higher level");
    Pay(player, DiscountedPrice(player, Diamonds(row->Diamond)));
    // An opened slot stays empty until the next wish, while OpenStall fills its stall at once.
    slot->status = kEmpty;
    ReportSlot(player, slot);
    reply.index = slot->index;
    return;
  }
  Refuse(kLimitReached, "every slot is open");
}

void ResetWell(Player& player, const protos::TryResetWell_C&, protos::TryResetWell_S&) {
  Market& market = player.Part<Market>();
  // As with the stalls, an early or repeated ask changes nothing.
  if (market.wellReady > player.Now() + kGraceMilliseconds) return;
  // Goods not bought are dropped with the rest. The end of the wait is left alone, since it has
  // been reached and Wish can follow.
  for (const auto& [index, slot] : market.well) {
    if (slot->status == kLocked) continue;
    slot->status = kEmpty;
    slot->assetsBean = nullptr;
    slot->sellingPrice = nullptr;
    ReportSlot(player, slot);
  }
}

const Feature kMarket("market", [](Registry& registry) {
  registry.Route(BuyStall);
  registry.Route(OpenStall);
  registry.Route(Refresh);
  registry.Route(Wish);
  registry.Route(BuySlot);
  registry.Route(OpenSlot);
  registry.Route(ResetWell);
  registry.On(ShowMarket);
  registry.On(OpenWithTheEra);
});

}  // namespace
}  // namespace sandbox
