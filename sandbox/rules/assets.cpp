/*
 * Keeps what a player holds of currencies and items, and turns cost and reward texts into amounts
 * to pay or grant. Payments and grants of holdable things meet in Change, which stores the new
 * total, writes it to the reply and then raises AssetChanged. Experience and satisfaction go to
 * the profile instead, and other rewards are offered to the features through GrantOther. Pay and
 * SetHeld make sure that a total cannot fall below zero before they call Change, which itself
 * checks only the upper limit.
 */
#include "sandbox/rules/assets.h"

#include <fmt/format.h>

#include <charconv>
#include <limits>

#include "sandbox/rules/profile.h"
#include "sandbox/server/feature.h"
#include "tables/Currency.h"
#include "tables/ItemBox.h"

namespace sandbox {
namespace {

// Like experience, it is kept in the profile.
constexpr int kSatisfaction = 13;

// Totals by id. An item that runs out loses its entry, while a currency keeps one at zero.
struct Holdings {
  static constexpr char kName[] = "holdings";
  std::map<int, int> currencies;
  std::map<int, int> items;

  void Fields(auto& visit) {
    visit("currencies", currencies);
    visit("items", items);
  }
};

// The numbers of each "|"-separated entry.
std::vector<std::vector<int>> ParseEntries(std::string_view text) {
  // Starts with one open entry, so an empty text gives a single empty entry and callers must check
  // the size.
  std::vector<std::vector<int>> entries(1);
  const char* const end = text.data() + text.size();
  for (const char* at = text.data(); at != end;) {
    int number = 0;
    // A number is read wherever one starts and any other character is stepped over; only "|" opens
    // a new entry. "0_1_50|0" gives {0, 1, 50} and {0}.
    if (const auto parsed = std::from_chars(at, end, number); parsed.ec == std::errc()) {
      entries.back().push_back(number);
      at = parsed.ptr;
    } else if (*at++ == '|') {
      entries.emplace_back();
    }
  }
  return entries;
}

int Amount(const std::map<int, int>& amounts, int id) {
  const auto found = amounts.find(id);
  return found == amounts.end() ? 0 : found->second;
}

// Tells what is kept in Holdings: every item, and currencies with a positive id other than the two
// that the profile keeps.
bool IsHoldable(const Asset& asset) {
  return asset.kind == kItemAsset || (asset.kind == kCurrencyAsset && asset.cid > 0 &&
                                      asset.cid != kExperience && asset.cid != kSatisfaction);
}

int Held(Player& player, const Asset& asset) {
  return asset.kind == kItemAsset ? Stock(player, asset.cid) : Balance(player, asset.cid);
}

// Picks the refusal state that names what is short; coins and diamonds have states of their own.
int ShortageState(const Asset& cost) {
  if (cost.kind == kItemAsset) return kNotEnoughItems;
  if (cost.cid == kCoins) return kNotEnoughCoins;
  return cost.cid == kDiamonds ? kNotEnoughDiamonds : kNotEnoughCurrency;
}

std::string Describe(const Asset& asset) {
  return fmt::format("{}_{}_{}", asset.kind, asset.cid, asset.num);
}

void Report(Player& player, const Asset& change, int total) {
  if (change.kind == kItemAsset) {
    const auto item = player.updates->item.emplace_back(MakeRef<protos::Item>());
    // Items have no separate sid here, so the cid serves as both.
    item->sid = item->cid = change.cid;
    item->num = change.num;
    item->totalNum = total;
  } else {
    const auto currency = player.updates->currency.emplace_back(MakeRef<protos::Currency>());
    currency->type = change.cid;
    currency->num = change.num;
    currency->totalNum = total;
  }
}

// Expects a holdable asset and a signed amount that does not take the total below zero.
void Change(Player& player, const Asset& change) {
  // Added in 64 bits, so that a sum beyond the int range is caught below instead of overflowing.
  const int64_t total = int64_t{Held(player, change)} + change.num;
  Require(total <= std::numeric_limits<int>::max(), kLimitReached,
          "too much of " + Describe(change));
  Holdings& holdings = player.Part<Holdings>();
  (change.kind == kItemAsset ? holdings.items : holdings.currencies)[change.cid] = total;
  // Keeps AllStock down to items that are really held.
  if (change.kind == kItemAsset && total == 0) holdings.items.erase(change.cid);
  Report(player, change, total);
  // Raised after the total is stored, so a listener that reads the balance sees the new one.
  player.Raise(AssetChanged{change});
}

// Writes the opening amounts straight into Holdings, without a report or an AssetChanged event.
void Deposit(Player& player, NewPlayer&) {
  for (const auto& row : player.Rows<thornvale::Currency_currency>()) {
    if (IsHoldable(Currency(row->CurrencyType, 0))) {
      player.Part<Holdings>().currencies[row->CurrencyType] = row->InitialDeposit;
    }
  }
}

const Feature kAssets("assets", [](Registry& registry) { registry.On(Deposit, Order::First); });

}  // namespace

Assets ParseAssets(std::string_view text) {
  Assets assets;
  for (const auto& entry : ParseEntries(text)) {
    // Numbers after the third are ignored.
    if (entry.size() >= 3) assets.push_back({entry[0], entry[1], entry[2]});
  }
  return assets;
}

Assets ParseAssets(std::string_view text, AssetKind kind) {
  Assets assets;
  for (const auto& entry : ParseEntries(text)) {
    // With kind items, "501_2|502|0" gives two of 501 and one of 502; the zero is dropped.
    if (entry.empty() || entry[0] == 0) continue;
    assets.push_back({kind, entry[0], entry.size() > 1 ? entry[1] : 1});
  }
  return assets;
}

// Amounts are taken as the message has them; Pay and Grant are what refuse negative ones.
Assets FromMessages(const std::vector<Ref<protos::Assets>>& messages) {
  Assets assets;
  for (const auto& each : messages) {
    assets.push_back({each->AssetsType, each->AssetsCid, each->AssetsNum});
  }
  return assets;
}

std::vector<Ref<protos::Assets>> ToMessages(const Assets& assets) {
  std::vector<Ref<protos::Assets>> messages;
  for (const Asset& asset : assets) {
    const auto message = messages.emplace_back(MakeRef<protos::Assets>());
    message->AssetsType = asset.kind;
    message->AssetsCid = asset.cid;
    message->AssetsNum = asset.num;
  }
  return messages;
}

int Balance(Player& player, int currencyId) { return Amount(AllBalances(player), currencyId); }

int Stock(Player& player, int itemCid) { return Amount(AllStock(player), itemCid); }

// This is the live map, as is the one from AllStock. Paying or granting while looping over it
// changes it, and an item that runs out is erased.
const std::map<int, int>& AllBalances(Player& player) { return player.Part<Holdings>().currencies; }

const std::map<int, int>& AllStock(Player& player) { return player.Part<Holdings>().items; }

bool CanPay(Player& player, const Assets& cost) {
  // Sums entries for the same thing: with 50 coins held, two costs of 30 each fit alone, but the
  // second brings the total to 60 and fails.
  std::map<std::pair<int, int>, int64_t> needed;
  for (const Asset& asset : cost) {
    if (asset.num == 0) continue;
    if (asset.num < 0 || !IsHoldable(asset)) return false;
    int64_t& total = needed[{asset.kind, asset.cid}];
    total += asset.num;
    if (total > Held(player, asset)) return false;
  }
  return true;
}

void Pay(Player& player, const Asset& cost) {
  // A zero cost passes whatever its kind, even one that could not be held.
  if (cost.num == 0) return;
  Require(cost.num > 0 && IsHoldable(cost), kBadRequest, "cannot be paid: " + Describe(cost));
  const int held = Held(player, cost);
  Require(held >= cost.num, ShortageState(cost),
          fmt::format("costs {}, but {} are held", Describe(cost), held));
  Change(player, {cost.kind, cost.cid, -cost.num});
}

void Pay(Player& player, const Assets& cost) {
  // Each payment is checked against what the ones before it left, so repeated entries add up.
  for (const Asset& asset : cost) Pay(player, asset);
}

// Holdable things go to Change, experience and satisfaction to the profile, and the rest to
// whichever feature answers GrantOther.
void Grant(Player& player, const Asset& reward) {
  if (reward.num == 0) return;
  Require(reward.num > 0, kBadRequest, "a negative reward: " + Describe(reward));
  if (IsHoldable(reward)) return Change(player, reward);
  if (reward.kind == kCurrencyAsset && reward.cid == kExperience) {
    AddExperience(player, reward.num);
    player.Raise(AssetChanged{reward});
    return;
  }
  if (reward.kind == kCurrencyAsset && reward.cid == kSatisfaction) {
    Profile(player).satisfactionValue += reward.num;
    ReportProfile(player);
    return;
  }
  // Raise hands the event back, and granted tells whether a handler took it. Nobody taking it is a
  // refusal, so no reward is lost silently.
  Require(player.Raise(GrantOther{reward}).granted, kBadRequest,
          "no feature grants " + Describe(reward));
}

void Grant(Player& player, const Assets& reward) {
  for (const Asset& asset : reward) Grant(player, asset);
}

Assets GrantFirst(Player& player, std::string_view text) {
  Assets reward = ParseAssets(text);
  if (reward.size() > 1) reward.resize(1);
  Grant(player, reward);
  return reward;
}

void SetHeld(Player& player, const Asset& wanted) {
  Require(wanted.num >= 0 && IsHoldable(wanted), kBadRequest, "cannot hold " + Describe(wanted));
  // Goes through Change as a signed difference: 80 wanted with 100 held is reported as -20.
  const int difference = wanted.num - Held(player, wanted);
  if (difference != 0) Change(player, {wanted.kind, wanted.cid, difference});
}

void ReportOpeningBalances(Player& player) {
  // Drops changes reported earlier in this reply, since the full totals below already contain
  // them.
  player.updates->currency.clear();
  player.updates->item.clear();
  for (const auto& [id, num] : AllBalances(player)) Report(player, Currency(id, num), num);
  for (const auto& [cid, num] : AllStock(player)) Report(player, Items(cid, num), num);
}

// Grants nothing, only rewrites the list. Three boxes of "0_1_100|1_501_2" become 300 coins and
// six of 501. A box found inside a box is passed on unopened.
Assets OpenItemBoxes(Player& player, const Assets& goods) {
  Assets opened;
  for (const Asset& asset : goods) {
    const auto box =
        asset.kind == kItemAsset ? player.FindRow<thornvale::ItemBox_Data>(asset.cid) : nullptr;
    if (!box) {
      opened.push_back(asset);
      continue;
    }
    for (Asset inside : ParseAssets(box->content)) {
      inside.num *= asset.num;
      opened.push_back(inside);
    }
  }
  return opened;
}

}  // namespace sandbox
