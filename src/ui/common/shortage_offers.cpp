#include "ui/common/shortage_offers.h"

#include <algorithm>

namespace thornvale {

void ShortageOffers::AddEnergyWay(int rank, bool (*onOffer)(), void (*show)()) {
  const auto after = std::ranges::upper_bound(_energy, rank, {}, &Way::rank);
  _energy.insert(after, {rank, onOffer, show});
}

}  // namespace thornvale
