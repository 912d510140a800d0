// Currencies and items that the client adds or takes on its own account.
#include <cmath>
#include <cstdint>
#include <utility>

#include "protos/currency.h"
#include "protos/item.h"
#include "protos/map_tools.h"
#include "sandbox/discounts.h"
#include "sandbox/rules/assets.h"
#include "sandbox/rules/farm_prices.h"
#include "sandbox/server/feature.h"
#include "sandbox/vigor_credit.h"
#include "tables/Currency.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

using thornvale::Currency_currency;
using thornvale::Item_items;

// Pairs of item id and count, such as 1001_4 for four of item 1001. They name no kind of asset, so
// StockUp gives kItemAsset to the parser.
constexpr char kOpeningStock[] = "1001_4|1201_3|1501_6|1503_2|1504_2";
// GrantAll passes over items of this type.
constexpr int kBoxItemType = 12;
// The funcType of items whose funcNum lists the currencies that UseUp grants.
constexpr int kAddsCurrencies = 1;

void StockUp(Player& player, NewPlayer&) { Grant(player, ParseAssets(kOpeningStock, kItemAsset)); }

// Refuses what is not for sale, and a sum too large to be held.
Asset DiamondsFor(int count, int unitPrice) {
  // Multiplied in 64 bits so that the range check sees the true product: 100000 pieces at 30000
  // make 3000000000, which is refused instead of overflowing an int.
  const int64_t price = int64_t{count} * unitPrice;
  Require(count > 0 && unitPrice > 0 && std::in_range<int>(price), kBadRequest, "not for sale");
  return Diamonds(static_cast<int>(price));
}

// A currency's DiamondPrice is how much of it one diamond buys. The client divides in single
// precision and rounds up, and the player pays what the client showed.
Asset DiamondsForCurrency(int count, int perDiamond) {
  // A perDiamond of 0 would divide by zero below. For 250 of a currency at 100 per diamond, 2.5 is
  // rounded up to 3 diamonds. Floats hold whole numbers exactly only up to 16777216, so integer or
  // double arithmetic could give another price than the client's for large counts.
  Require(count > 0 && perDiamond > 0, kBadRequest, "not for sale");
  return Diamonds(
      static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perDiamond))));
}

// Every currency's balance, as the replies that change currencies list them.
std::vector<Ref<protos::Currency>> Balances(Player& player) {
  std::vector<Ref<protos::Currency>> balances;
  for (const auto& [type, balance] : AllBalances(player)) {
    // The copied Ref points to the same record as the one in the list, so filling it in here fills
    // in the list's.
    const auto entry = balances.emplace_back(MakeRef<protos::Currency>());
    entry->type = type;
    entry->num = entry->totalNum = balance;
  }
  return balances;
}

// These replies tell of a shortage themselves, so it is no refusal.
bool PayOrGrant(Player& player, bool pay, const Assets& assets) {
  // The whole list is checked before anything is paid, so a shortage of one asset leaves the
  // others untouched. Only paying can give false.
  if (pay && !CanPay(player, assets)) return false;
  pay ? Pay(player, assets) : Grant(player, assets);
  return true;
}

void ChangeCurrencies(Player& player, const protos::CurrencyChanged_C& request,
                      protos::CurrencyChanged_S& reply) {
  Assets assets;
  // Summed over all entries, so a currency listed twice counts in full: energy entries of 5 and 10
  // make a vigor of 15.
  int vigor = 0;
  int diamonds = 0;
  for (const auto& entry : request.content) {
    assets.push_back(Currency(entry->type, entry->num));
    if (entry->type == kEnergy) vigor += entry->num;
    if (entry->type == kDiamonds) diamonds += entry->num;
  }
  // ClaimVigor is reached only when currencies are added, and has to agree before any of them is
  // granted, the other currencies in the request included.
  reply.isSuccessful =
      (request.isPay || ClaimVigor(player, vigor)) && PayOrGrant(player, request.isPay, assets);
  // Only diamonds that were really paid count towards bought vigor, so this waits for the payment
  // to succeed.
  if (reply.isSuccessful && request.isPay) OweBoughtVigor(player, diamonds);
  // Read after the change, and sent on failure too, when it shows the balances as they still are.
  reply.newCurrency = Balances(player);
}

void ChangeItems(Player& player, const protos::AddOrRmItem_C& request,
                 protos::AddOrRmItem_S& reply) {
  Assets assets;
  for (const auto& entry : request.item) assets.push_back(Items(entry->cid, entry->num));
  // isAdd is the opposite of PayOrGrant's `pay`, hence the negation.
  reply.successful = PayOrGrant(player, !request.isAdd, assets);
  if (!reply.successful) return;
  // Food vigor is settled only once the items have moved: taking items owes it, adding items
  // withdraws it.
  request.isAdd ? WithdrawFoodVigor(player, assets) : OweFoodVigor(player, assets);
}

void BuyCurrency(Player& player, const protos::ConvertCurrencyUseDi_C& request,
                 protos::ConvertCurrencyUseDi_S& reply) {
  const auto row = player.Row<Currency_currency>(request.currencyType);
  const Asset price = DiamondsForCurrency(request.number, row->DiamondPrice);
  reply.currencyType = request.currencyType;
  // The price goes first and the currency follows only if it was paid. On a shortage the reply
  // carries just the currency type and a false result.
  reply.result = PayOrGrant(player, true, {price});
  if (!reply.result) return;
  Grant(player, Currency(request.currencyType, request.number));
  reply.diValue = price.num;
  reply.currencyValue = request.number;
}

// Coins bought on the way through a planting drag, for the diamonds the client showed.
void BuyCoinsForDiamonds(Player& player, const protos::CurrencyChangedUseDi_C& request,
                         protos::CurrencyChangedUseDi_S& reply) {
  Assets goods;
  for (const auto& entry : request.content) goods.push_back(Currency(entry->type, entry->num));
  // The reply tells what BuyForDiamonds returns, not the useDi that was asked.
  reply.diValue = BuyForDiamonds(player, {Diamonds(request.useDi)}, goods);
  reply.result = true;
  reply.newCurrency = Balances(player);
}

// The items cost their diamonds together, under the running diamond discount, as the client shows.
void BuyItems(Player& player, const protos::PayItem_C& request, protos::PayItem_S& reply) {
  Require(request.currencyType == kDiamonds, kBadRequest, "items are sold for diamonds");
  int64_t diamonds = 0;
  Assets goods;
  for (const auto& item : request.item) {
    // DiamondsFor checks each line by itself, refusing an item without a diamond price. Lines that
    // fit an int alone may not fit together, so the sum is kept in 64 bits: two lines of
    // 1500000000 pass here and are refused after the loop.
    diamonds += DiamondsFor(item->num, player.Row<Item_items>(item->cid)->diamond).num;
    goods.push_back(Items(item->cid, item->num));
  }
  Require(std::in_range<int>(diamonds), kBadRequest, "not for sale");
  Assets price;
  // The discount is taken once on the sum, not line by line. Each line adds at least one diamond,
  // so the sum is 0 only for an empty request.
  if (diamonds > 0)
    price.push_back(Diamonds(DiscountedDiamonds(player, static_cast<int>(diamonds))));
  reply.successful = PayOrGrant(player, true, price);
  if (reply.successful) Grant(player, goods);
}

// Takes the items in one payment, so a shortage of any leaves all of them unused, and then applies
// what each one does.
bool UseUp(Player& player, const Assets& items) {
  if (!PayOrGrant(player, true, items)) return false;
  for (const Asset& item : items) {
    const auto row = player.Row<Item_items>(item.cid);
    Require(row->funcType > 0, kBadRequest, "this item has no use");
    // Items with another use are taken all the same, but grant nothing here.
    if (row->funcType != kAddsCurrencies) continue;
    for (const Asset& gain : ParseAssets(row->funcNum, kCurrencyAsset)) {
      // funcNum holds the gain of a single item: three items that each give 50 of a currency grant
      // 150.
      Grant(player, Currency(gain.cid, gain.num * item.num));
    }
  }
  return true;
}

void UseItem(Player& player, const protos::UseItem_C& request, protos::UseItem_S& reply) {
  reply.successful = UseUp(player, {Items(request.itemId, request.itemCount)});
  reply.itemId = request.itemId;
  reply.itemCount = request.itemCount;
}

void UseItems(Player& player, const protos::UseItems_C& request, protos::UseItems_S& reply) {
  // The loop reads both lists by the same index, so a shorter list of counts would be read past
  // its end.
  Require(request.itemIds.size() == request.itemCounts.size(), kBadRequest, "uneven lists");
  Assets items;
  for (size_t i = 0; i < request.itemIds.size(); ++i) {
    items.push_back(Items(request.itemIds[i], request.itemCounts[i]));
  }
  reply.successful = UseUp(player, items);
  reply.size = static_cast<int>(items.size());
  reply.itemIds = request.itemIds;
  reply.itemCounts = request.itemCounts;
}

// The client has opened the boxes, and lists their contents beside them.
void GrantAll(Player& player, const protos::AllOwner_C& request, protos::AllOwner_S& reply) {
  for (const auto& entry : request.item) {
    // Granting the box as well would leave the player with both the box and its contents.
    if (player.Row<Item_items>(entry->cid)->type == kBoxItemType) continue;
    Grant(player, Items(entry->cid, entry->num));
  }
  // Taken from the player's updates rather than from the request, and only after the loop, so that
  // it includes the grants just made; the currencies below follow the same order.
  reply.item = player.updates->item;
  for (const auto& entry : request.currency) Grant(player, Currency(entry->cid, entry->num));
  reply.currency = player.updates->currency;
  for (const auto& entry : request.buildings) {
    Grant(player, Asset{kBuildingAsset, entry->cid, entry->num});
  }
}

const Feature kHoldings("holdings", [](Registry& registry) {
  registry.Route(ChangeCurrencies);
  registry.Route(ChangeItems);
  registry.Route(BuyCurrency);
  registry.Route(BuyCoinsForDiamonds);
  registry.Route(BuyItems);
  registry.Route(UseItem);
  registry.Route(UseItems);
  registry.Route(GrantAll);
  registry.On(StockUp);
});

}  // namespace
}  // namespace sandbox
