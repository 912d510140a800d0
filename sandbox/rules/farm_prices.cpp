#include "sandbox/rules/farm_prices.h"

#include <algorithm>
#include <cmath>

#include "tables/Currency.h"
#include "tables/Formula.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

constexpr int64_t kLongestDelivery = 120'000;
constexpr int kFarmSpeedUpFormula = 3;

void PayAtLeast(Player& player, const Assets& offer, int64_t diamonds) {
  int64_t offered = 0;
  for (const Asset& asset : offer) {
    if (asset.kind == kCurrencyAsset && asset.cid == kDiamonds) offered += asset.num;
  }
  Require(offered >= diamonds, kBadRequest, "too few diamonds offered");
  Pay(player, offer);
}

int64_t WorthInDiamonds(Player& player, const Asset& asset) {
  Require(asset.num > 0, kBadRequest, "nothing to buy");
  if (asset.kind == kItemAsset) {
    const int each = player.Row<thornvale::Item_items>(asset.cid)->diamond;
    Require(each > 0, kBadRequest, "not for sale");
    return int64_t{each} * asset.num;
  }
  Require(asset.kind == kCurrencyAsset && asset.cid == kCoins, kBadRequest, "not for sale");
  return static_cast<int64_t>(
      std::ceil(static_cast<double>(asset.num) /
                player.Row<thornvale::Currency_currency>(kCoins)->DiamondPrice));
}

}  // namespace

// Priced as the client shows it: whole seconds, rounded to a tenth and then to a diamond, so that
// what the player is asked is what is taken.
int TimePrice(Player& player, int formulaId, int64_t leftMilliseconds) {
  const auto formula = player.Row<thornvale::Formula_Data>(formulaId);
  const int64_t seconds = leftMilliseconds / 1000;
  if (seconds < 1) return 0;
  const double exact =
      formula->param1 * std::pow(static_cast<double>(seconds) / formula->param2, formula->param3);
  return static_cast<int>(std::abs(std::round(std::round(exact * 10) / 10)));
}

int64_t BelievedTime(Player& player, int64_t claimedMilliseconds) {
  return std::clamp(claimedMilliseconds, player.Now() - kLongestDelivery, player.Now());
}

int TimeLeftPrice(Player& player, int formulaId, int64_t endMilliseconds) {
  return TimePrice(player, formulaId, endMilliseconds - kGraceMilliseconds - player.Now());
}

void PaySpeedUp(Player& player, const Assets& offer, int64_t endMilliseconds) {
  PayAtLeast(player, offer, TimeLeftPrice(player, kFarmSpeedUpFormula, endMilliseconds));
}

void BuyForDiamonds(Player& player, const Assets& offer, const Assets& goods) {
  int64_t worth = 0;
  for (const Asset& asset : goods) worth += WorthInDiamonds(player, asset);
  PayAtLeast(player, offer, worth);
  Grant(player, goods);
}

}  // namespace sandbox
