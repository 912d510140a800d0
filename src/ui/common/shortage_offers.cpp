/*
 * Keeps one list of ways per currency in kCurrencies, sorted as they are added, so that readers
 * can walk it in rank order. Any other currency throws when a way is added but merely reads as
 * empty.
 */
#include "ui/common/shortage_offers.h"

#include <algorithm>
#include <stdexcept>

namespace thornvale {

void ShortageOffers::AddWay(CurrencyType currency, int rank, bool (*onOffer)(), void (*show)()) {
  const auto index = IndexOf(currency);
  if (!index) throw std::invalid_argument("a shortage offers ways to energy, coins or diamonds");
  std::vector<Way>& ways = _ways.at(*index);
  // upper_bound lands behind equal ranks: with 10, 20 and 20 present, another 20 goes last and a
  // 15 goes second.
  ways.insert(std::ranges::upper_bound(ways, rank, {}, &Way::rank), {rank, onOffer, show});
}

const std::vector<ShortageOffers::Way>& ShortageOffers::Ways(CurrencyType currency) const {
  // Static, because the caller gets a reference that must outlive this call.
  static const std::vector<Way> kNone;
  const auto index = IndexOf(currency);
  return index ? _ways.at(*index) : kNone;
}

std::optional<size_t> ShortageOffers::IndexOf(CurrencyType currency) {
  const auto found = std::ranges::find(kCurrencies, currency);
  if (found == kCurrencies.end()) return std::nullopt;
  return static_cast<size_t>(found - kCurrencies.begin());
}

}  // namespace thornvale
