#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/singleton.h"
#include "util/assets_entry.h"

namespace thornvale {

// The ways to more energy, coins or diamonds that the tip of a shortage leads to, filled from the
// features' register.cpp. Each currency's ways go by rank, the lowest first, and of one rank in the
// order of their adding. How the tip picks among them is the tip's own: energy moves on to the next
// way on offer when a shortage follows soon after the last, coins take their ways by turns, and
// diamonds take the first way on offer.
class ShortageOffers : public Singleton<ShortageOffers> {
 public:
  struct Way {
    int rank;
    bool (*onOffer)();  // Null for always.
    void (*show)();

    bool OnOffer() const { return !onOffer || onOffer(); }
  };

  void AddWay(CurrencyType currency, int rank, bool (*onOffer)(), void (*show)());
  // Empty for a currency that no feature offers.
  const std::vector<Way>& Ways(CurrencyType currency) const;

 private:
  static constexpr std::array kCurrencies = {CurrencyType::Vi, CurrencyType::Co, CurrencyType::Di};
  static std::optional<size_t> IndexOf(CurrencyType currency);

  std::array<std::vector<Way>, kCurrencies.size()> _ways;
};

// The ranks of today's ways to energy.
namespace EnergyWayRank {
inline constexpr int kShop = 10;
inline constexpr int kInvitation = 20;
inline constexpr int kIceGift = 30;
inline constexpr int kBlindBox = 40;
inline constexpr int kRebate = 50;
inline constexpr int kInstanceGift = 60;
inline constexpr int kThreeInOne = 70;
inline constexpr int kActivityGift = 80;
inline constexpr int kDirectionGift = 90;
}  // namespace EnergyWayRank

// The ranks of today's ways to coins, which the tip takes by turns.
namespace CoinWayRank {
inline constexpr int kOrders = 10;
inline constexpr int kDirectionGift = 20;
}  // namespace CoinWayRank

// The ranks of today's ways to diamonds; a feature's way of a lower rank comes before the gift.
namespace DiamondWayRank {
inline constexpr int kDirectionGift = 20;
}  // namespace DiamondWayRank

}  // namespace thornvale
