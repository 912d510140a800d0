#include "sandbox/rules/farm_prices.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tables/Currency.h"
#include "tables/Formula.h"
#include "tables/Item.h"

namespace sandbox {
namespace {

constexpr int64_t kLongestDelivery = 120'000;
constexpr int kFarmSpeedUpFormula = 3;

int64_t OfferedDiamonds(const Assets& offer) {
  int64_t offered = 0;
  for (const Asset& asset : offer) {
    if (asset.kind == kCurrencyAsset && asset.cid == kDiamonds) offered += asset.num;
  }
  return offered;
}

int AfterDiscount(Player& player, int64_t diamonds) {
  Require(std::in_range<int>(diamonds), kBadRequest, "not for sale");
  return player.Raise(PricedInDiamonds{static_cast<int>(diamonds)}).diamonds;
}

// Some clients offer the price before the discount that they show, and are charged no more than
// the discounted price; an offer under `least` is refused.
int PayOffered(Player& player, const Assets& offer, int least, int most) {
  const int64_t offered = OfferedDiamonds(offer);
  Require(offered >= least, kBadRequest, "too few diamonds offered");
  const int paid = static_cast<int>(std::min<int64_t>(offered, most));
  if (paid > 0) Pay(player, Diamonds(paid));
  return paid;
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

// The client prices the time left on its own clock, which may run ahead of this one, and its offer
// comes a moment after the player read the price: a diamond asked in the last seconds before the
// price falls is taken, as it was shown.
void PaySpeedUp(Player& player, const Assets& offer, int64_t endMilliseconds) {
  const int least =
      AfterDiscount(player, TimeLeftPrice(player, kFarmSpeedUpFormula, endMilliseconds));
  const int most = AfterDiscount(
      player,
      TimePrice(player, kFarmSpeedUpFormula, endMilliseconds + kGraceMilliseconds - player.Now()));
  PayOffered(player, offer, least, most);
}

int BuyForDiamonds(Player& player, const Assets& offer, const Assets& goods) {
  int64_t worth = 0;
  for (const Asset& asset : goods) worth += WorthInDiamonds(player, asset);
  const int price = AfterDiscount(player, worth);
  const int paid = PayOffered(player, offer, price, price);
  Grant(player, goods);
  return paid;
}

}  // namespace sandbox
