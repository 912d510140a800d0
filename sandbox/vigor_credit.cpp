/*
 * Keeps one running balance of owed vigor for each player and lets claims draw it down. Foods
 * given up and diamonds paid raise it, and foods handed back lower it. ClaimVigor grants a
 * developer's claim outright and anyone else's only up to the balance, so the credit has to be
 * booked before the claim arrives.
 */
#include "sandbox/vigor_credit.h"

#include <algorithm>

#include "sandbox/server/feature.h"
#include "tables/Currency.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

constexpr int kAddsCurrencies = 1;

struct OwedVigor {
  static constexpr char kName[] = "owedVigor";
  int64_t amount = 0;

  void Fields(auto& visit) { visit("amount", amount); }
};

int VigorOfFood(Player& player, int itemId) {
  const auto row = player.FindRow<thornvale::Item_items>(itemId);
  if (!row || row->funcType != kAddsCurrencies) return 0;
  int vigor = 0;
  for (const Asset& gain : ParseAssets(row->funcNum, kCurrencyAsset)) {
    if (gain.cid == kEnergy) vigor += gain.num;
  }
  return vigor;
}

}  // namespace

void OweFoodVigor(Player& player, const Assets& removed) {
  for (const Asset& item : removed) {
    if (item.kind == kItemAsset && item.num > 0)
      player.Part<OwedVigor>().amount += int64_t{VigorOfFood(player, item.cid)} * item.num;
  }
}

void WithdrawFoodVigor(Player& player, const Assets& added) {
  int64_t& owed = player.Part<OwedVigor>().amount;
  for (const Asset& item : added) {
    // The balance stops at 0: with 30 owed, handing back food worth 50 leaves 0, not -20.
    if (item.kind == kItemAsset && item.num > 0)
      owed = std::max<int64_t>(0, owed - int64_t{VigorOfFood(player, item.cid)} * item.num);
  }
}

void OweBoughtVigor(Player& player, int diamonds) {
  const auto row = player.FindRow<thornvale::Currency_currency>(kEnergy);
  if (row && diamonds > 0) player.Part<OwedVigor>().amount += int64_t{diamonds} * row->DiamondPrice;
}

bool ClaimVigor(Player& player, int amount) {
  // A developer's claim leaves the balance as it was.
  if (player.IsDeveloper()) return true;
  int64_t& owed = player.Part<OwedVigor>().amount;
  if (amount > owed) return false;
  owed -= amount;
  return true;
}

}  // namespace sandbox
