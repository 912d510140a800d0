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

int64_t BelievedTime(Player& player, int64_t claimedMilliseconds) {
  return std::clamp(claimedMilliseconds, player.Now() - kLongestDelivery, player.Now());
}

int TimeLeftPrice(Player& player, int formulaId, int64_t endMilliseconds) {
  const auto formula = player.Row<thornvale::Formula_Data>(formulaId);
  const double seconds =
      std::max<int64_t>(endMilliseconds - kGraceMilliseconds - player.Now(), 0) / 1000.0;
  if (seconds <= 0) return 0;
  return static_cast<int>(
      std::lround(formula->param1 * std::pow(seconds / formula->param2, formula->param3)));
}

void PaySpeedUp(Player& player, const Assets& offer, int64_t endMilliseconds) {
  const auto formula = player.Row<thornvale::Formula_Data>(kFarmSpeedUpFormula);
  const double seconds =
      std::max<int64_t>(endMilliseconds - kGraceMilliseconds - player.Now(), 0) / 1000.0;
  PayAtLeast(player, offer,
             std::llround(formula->param1 * std::pow(seconds / formula->param2, formula->param3)));
}

void BuyForDiamonds(Player& player, const Assets& offer, const Assets& goods) {
  int64_t worth = 0;
  for (const Asset& asset : goods) worth += WorthInDiamonds(player, asset);
  PayAtLeast(player, offer, worth);
  Grant(player, goods);
}

}  // namespace sandbox
