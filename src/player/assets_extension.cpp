/*
 * Compares costs with what the player holds, prices a shortage in diamonds and settles payments
 * through the currency and item modules. A shortage found by GetNotEnoughAssets goes to
 * TryPayNotEnoughAssets, which picks a tip, the buy window or the item's source; a purchase from
 * the window then runs as a coroutine whose outcome reaches the caller's callback. The counts of
 * window openings are shared state, handed out by reference and posted as one record at a counted
 * opening.
 */
#include "player/assets_extension.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/game.h"
#include "engine/base/run_local.h"
#include "engine/base/text.h"
#include "net/net_manager.h"
#include "player/currency_data_module.h"
#include "player/currency_ex.h"
#include "player/item_data_module.h"
#include "player/item_service.h"
#include "player/utility.h"
#include "protos/assets.h"
#include "protos/story.h"
#include "services/islands/current_island.h"
#include "services/navigation/item_sources.h"
#include "tables/Item.h"
#include "tables/ItemSkip.h"
#include "ui/tip_service.h"

namespace thornvale {
namespace {

using Answer = Callback<void(bool)>;

// The islands on which the buy window's openings are counted, in the order of the saved record.
struct IslandRange {
  // Both ends belong to the range, so 206001 and 206002 share one count.
  int first;
  int last;
};
constexpr auto kCountedIslands = std::to_array<IslandRange>({{201001, 201001},
                                                             {202001, 202001},
                                                             {203001, 203001},
                                                             {204001, 204001},
                                                             {205001, 205001},
                                                             {206001, 206002},
                                                             {207001, 207002},
                                                             {208001, 208001},
                                                             {211001, 211002},
                                                             {200003, 200003},
                                                             {213001, 213001},
                                                             {215001, 215001},
                                                             {216001, 216002},
                                                             {214001, 214001},
                                                             {217001, 217002},
                                                             {218001, 218004},
                                                             {219001, 219004}});

// One count for each range above. It is empty until DuplicatePopUpCounts sizes it, so reach it
// through that function.
constinit RunLocal<std::vector<int>> openings;

// Raises the count of the range that holds the island, then posts all counts as one text such as
// "0|2|0". A place in that text stands for a row of kCountedIslands, so inserting or moving a row
// would shift the saved counts. An island outside the ranges raises nothing, but the record is
// still posted.
void PopUpSkipHandle(int instanceId) {
  std::vector<int>& opened = DuplicatePopUpCounts();
  std::vector<std::string> counts;
  for (size_t i = 0; i < kCountedIslands.size(); ++i) {
    const auto [first, last] = kCountedIslands[i];
    // The list is open to callers through DuplicatePopUpCounts; at() throws if one of them left it
    // shorter than the table.
    if (instanceId >= first && instanceId <= last) ++opened.at(i);
    counts.push_back(std::to_string(opened.at(i)));
  }
  protos::SaveRecordData_C request;
  request.recordData = MakeRef<protos::RecordData>();
  request.recordData->dataKey = "DuplicatePopUpCount";
  request.recordData->dataValue = Join(counts, "|");
  NetManager::Post(request);
}

// The two kinds that GetOwnCountByAssetsType can answer for. IsContainDontCanPayAsset uses this to
// keep other kinds from counting as unbuyable.
bool IsHoldable(const AssetsEntry& entry) {
  return entry.type == AssetsType::Currency || entry.type == AssetsType::Item;
}

bool CanBuy(const AssetsEntry& entry) {
  if (entry.type == AssetsType::Currency) return CurrencyEx::IsForSale(entry.id);
  return entry.type == AssetsType::Item && Injected<IItemService>()->ItemCanPay(entry.id);
}

// Entries in the form that the two modules take.
struct Basket {
  // Anything that is not an item is stored as a currency, so other kinds must be ruled out before.
  // DiamondsFor does that for MakeOffer, and GetNotEnoughAssets for TryPayAssets, both by
  // throwing.
  void Add(const AssetsEntry& entry) {
    if (entry.type == AssetsType::Item) return items.push_back(MakeItem(entry.id, entry.count));
    currencies.Add(static_cast<CurrencyType>(entry.id), entry.count);
  }

  CurrencyAmounts currencies;
  ItemList items;
};

// What diamonds can make up of a shortage.
struct Offer {
  // The part of the shortage that has a price.
  Basket goods;
  // The price of all goods together; while it is 0 there is nothing to sell and the buy window
  // stays shut.
  int sumDiamond = 0;
  // Turns false once a missing entry has no price. Buying the goods then still leaves the cost
  // uncovered.
  bool coversAll = true;
};

// 0 for what is not for sale.
int DiamondsFor(const AssetsEntry& entry) {
  if (entry.type == AssetsType::Currency) {
    return Game::DataCurrency()->GetSourceDiWithOtherCurrency(static_cast<CurrencyType>(entry.id),
                                                              entry.count);
  }
  if (entry.type != AssetsType::Item) throw std::out_of_range("assets");
  const auto row = Item_items::Get(entry.id);
  // Three missing pieces at 20 diamonds each cost 60.
  return row && row->diamond > 0 ? row->diamond * entry.count : 0;
}

// Sorts the shortage into what has a price and what has not. Three items at 20 diamonds beside one
// item without a price give those three as goods, a sum of 60 and coversAll false. An entry with a
// count of 0 has no price either, but leaves coversAll alone.
Offer MakeOffer(const std::vector<AssetsEntry>& missing) {
  Offer offer;
  for (const AssetsEntry& entry : missing) {
    if (const int price = DiamondsFor(entry); price > 0) {
      offer.goods.Add(entry);
      offer.sumDiamond += price;
    } else if (entry.count > 0) {
      offer.coversAll = false;
    }
  }
  return offer;
}

// The offer is taken by value because the coroutine goes on after its caller has returned. The
// diamonds are paid before any goods are asked for, so a refused payment ends it with nothing
// fetched.
Task<bool> Buy(Offer offer) {
  const auto wallet = Game::DataCurrency();
  // A shortage that the device already knows of leads to the tip without a request.
  if (!wallet->IsEnough(CurrencyType::Di, offer.sumDiamond)) {
    Injected<ITipService>()->CommonDiamondTip(offer.sumDiamond, {}, {});
    co_return false;
  }
  if (!co_await wallet->Pay(CurrencyType::Di, offer.sumDiamond, true)) co_return false;

  // The items are paid for too, so they are fetched even if the currencies were refused.
  const bool gotCurrencies = co_await wallet->AddCurrency(offer.goods.currencies);
  // Adding an empty set also succeeds, and then there is no change to announce.
  if (gotCurrencies && !offer.goods.currencies.empty()) {
    Game::Event().Dispatch(LocalMessageType::RefreshCurCurrenciesNoAnim, offer.goods.currencies);
  }
  // Turns the callback of AddItems into a task that can be awaited.
  const CompletionSource<bool> gotItems;
  Game::DataItem()->AddItems(offer.goods.items, gotItems.Setter());
  // The wait stands first in the condition, so the items are in before any answer is given. If the
  // offer covered just part of the shortage the answer is false even though the goods were bought.
  co_return co_await gotItems.task() && gotCurrencies&& offer.coversAll;
}

// The items are not touched until the currencies are paid, so a refusal there ends it early.
Task<bool> PayAll(Basket cost) {
  if (!co_await Game::DataCurrency()->Pay(cost.currencies, false)) co_return false;
  co_return co_await Game::DataItem()->RemoveItems(cost.items);
}

// Carries a coroutine's outcome to a callback. The callers drop the returned task, so the callback
// is the one way to learn the result.
Task<> AnswerWith(Task<bool> outcome, Answer callBack) { callBack(co_await outcome); }

// The window can end in three ways: buying answers with the outcome of Buy, jumping runs `leave`,
// and closing answers false. The actions hold copies of the offer and the callback, since they run
// after this function has returned.
void ShowOffer(const Offer& offer, const Answer& callBack, Callback<> leave) {
  BuyCommonItemViewData window;
  window.Title = Game::Localize("51");
  for (const auto& item : offer.goods.items) window.BuyitemList.push_back(MakeRef<ItemData>(*item));
  window.Currencies = offer.goods.currencies;
  window.BtnAction = {kNoOwner, [offer, callBack] { AnswerWith(Buy(offer), callBack); }};
  window.JumpAction = std::move(leave);
  window.CloseAction = {kNoOwner, [callBack] { callBack(false); }};
  const Injected<ICurrentIsland> islands;
  if (!islands->ExistMajorCity()) PopUpSkipHandle(islands->InstanceId());
  Injected<ITipService>()->BuyItems(window);
}

// Entries are not merged here, so two entries of the same currency do not count as that currency
// alone.
bool IsOnly(CurrencyType currency, const std::vector<AssetsEntry>& entries) {
  return entries.size() == 1 && entries[0].Is(currency);
}

}  // namespace

AssetsEntry ProtoToAssets(const protos::Assets& assets) {
  return {static_cast<AssetsType>(assets.AssetsType), assets.AssetsCid, assets.AssetsNum};
}

std::vector<AssetsEntry> ProtoToAssets(const std::vector<Ref<protos::Assets>>& assets) {
  std::vector<AssetsEntry> entries;
  // Each record is dereferenced, so the list must hold no null.
  for (const auto& record : assets) entries.push_back(ProtoToAssets(*record));
  return entries;
}

Ref<protos::Assets> AssetsToProto(const AssetsEntry& entry) {
  const auto record = MakeRef<protos::Assets>();
  record->AssetsType = static_cast<int>(entry.type);
  record->AssetsCid = entry.id;
  record->AssetsNum = entry.count;
  return record;
}

std::vector<Ref<protos::Assets>> AssetsToProto(const std::vector<AssetsEntry>& entries) {
  std::vector<Ref<protos::Assets>> records;
  for (const AssetsEntry& entry : entries) records.push_back(AssetsToProto(entry));
  return records;
}

// Makes one zero for each range on first use. The reference is to the live list: what a caller
// writes into it is what PopUpSkipHandle counts on from and posts.
std::vector<int>& DuplicatePopUpCounts() {
  if (openings->empty()) openings->resize(kCountedIslands.size());
  return *openings;
}

// Kind and id must both match, as an item and a currency may share a number. Item 5 twice,
// currency 1 ten times and item 5 three times become item 5 five times and currency 1 ten times.
std::vector<AssetsEntry> MergeAllAssets(const std::vector<AssetsEntry>& values) {
  std::vector<AssetsEntry> merged;
  for (const AssetsEntry& value : values) {
    const auto same = std::ranges::find_if(merged, [&](const AssetsEntry& entry) {
      return entry.type == value.type && entry.id == value.id;
    });
    if (same == merged.end()) {
      merged.push_back(value);
    } else {
      same->count += value.count;
    }
  }
  return merged;
}

int GetOwnCountByAssetsType(AssetsType assetsType, int id) {
  if (assetsType == AssetsType::Item) return Game::DataItem()->getItemNumById(id);
  // Asks the module and not its stored balances, so amounts that a feature keeps are counted too.
  if (assetsType == AssetsType::Currency) return Game::DataCurrency()->GetCurrencyNum(id);
  throw std::out_of_range("assetsType");
}

int GetOwnCount(const AssetsEntry& entry) { return GetOwnCountByAssetsType(entry.type, entry.id); }

bool IsEnough(const AssetsEntry& entry) { return GetOwnCount(entry) >= entry.count; }

// Holding 5 of a needed 8 gives an entry of 3. Each entry is measured against the whole holding,
// not against what earlier entries leave, so a cost that may name the same thing twice belongs
// through MergeAllAssets first.
std::vector<AssetsEntry> GetNotEnoughAssets(const std::vector<AssetsEntry>& cost) {
  std::vector<AssetsEntry> missing;
  for (const AssetsEntry& entry : cost) {
    const int lacking = entry.count - GetOwnCount(entry);
    if (lacking > 0) missing.push_back({entry.type, entry.id, lacking});
  }
  return missing;
}

// One unbuyable currency or item is enough. Other kinds are passed over without a throw, and an
// empty list gives false.
bool IsContainDontCanPayAsset(const std::vector<AssetsEntry>& entries) {
  return std::ranges::any_of(
      entries, [](const AssetsEntry& entry) { return IsHoldable(entry) && !CanBuy(entry); });
}

// An empty list passes, as there is nothing to pay. Otherwise one buyable entry is enough, even
// beside others that are not.
bool IsContainCanPayAsset(const std::vector<AssetsEntry>& entries) {
  return entries.empty() || std::ranges::any_of(entries, CanBuy);
}

bool IsOnlyContainCanSkipItem(const std::vector<AssetsEntry>& entries) {
  return entries.size() == 1 && entries[0].type == AssetsType::Item &&
         ItemSkip_Data::Get(entries[0].id);
}

void TryTipPayAssets(const std::vector<AssetsEntry>& price, Answer callBack) {
  if (!IsOnly(CurrencyType::Di, price)) return;
  Injected<ITipService>()->ConfirmBuy(CurrencyType::Di, std::to_string(price[0].count),
                                      {kNoOwner, [callBack] { callBack(true); }},
                                      {kNoOwner, [callBack] { callBack(false); }});
}

void TryTipPayAssets(const AssetsEntry& price, Answer callBack) {
  TryTipPayAssets(std::vector{price}, std::move(callBack));
}

// The first branch that fits wins, and their order matters. Diamonds alone must be caught before
// MakeOffer, which prices diamonds at their own amount and would offer them for themselves. The
// offer comes before the jump to a source, so a priced item gets the window even with `isCanSkip`.
bool TryPayNotEnoughAssets(const std::vector<AssetsEntry>& missing, Answer callBack, bool isCanSkip,
                           const std::string&, Callback<> skipaction) {
  const Callback<> decline = {kNoOwner, [callBack] { callBack(false); }};
  // The caller hears false before its skip action runs.
  const Callback<> leave = {kNoOwner, [decline, skipaction] {
                              decline();
                              skipaction();
                            }};
  if (missing.empty()) {
    callBack(true);
  } else if (IsOnly(CurrencyType::Vi, missing)) {
    Injected<ITipService>()->CommonStrengthTip(missing[0].count, decline);
  } else if (IsOnly(CurrencyType::Di, missing)) {
    Injected<ITipService>()->CommonRealDiamondTip(missing[0].count, decline, decline);
  } else if (const Offer offer = MakeOffer(missing); offer.sumDiamond > 0) {
    // Also opened when just part of the shortage has a price.
    ShowOffer(offer, callBack, leave);
    return true;
  } else if (!offer.coversAll && isCanSkip && IsOnlyContainCanSkipItem(missing)) {
    Injected<IItemSources>()->SkipWithItemId(missing[0].id, true, true, false);
    leave();
  } else {
    // Nothing had a price. The answer is still true if no entry has a count above 0, since
    // coversAll was then never cleared.
    callBack(offer.coversAll);
    Injected<ITipService>()->TL("Exl_Explore_Event_FailTip_2");
  }
  return false;
}

bool TryPayNotEnoughAssets(const AssetsEntry& missing, Answer callBack, bool isCanSkip,
                           const std::string& from) {
  return TryPayNotEnoughAssets(std::vector{missing}, std::move(callBack), isCanSkip, from);
}

// An empty cost or a shortage is answered at once, without a request. Past these checks the server
// may still refuse, and its verdict is what the callback gets.
void TryPayAssets(const std::vector<AssetsEntry>& cost, Answer callBack) {
  if (cost.empty()) return callBack(true);
  // This also throws for a kind that cannot be held, before Basket::Add could take it for a
  // currency.
  if (!GetNotEnoughAssets(cost).empty()) return callBack(false);
  Basket basket;
  for (const AssetsEntry& entry : cost) basket.Add(entry);
  AnswerWith(PayAll(basket), std::move(callBack));
}

}  // namespace thornvale
