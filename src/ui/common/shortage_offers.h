#pragma once

#include <vector>

#include "core/singleton.h"

namespace thornvale {

// The ways to more energy that the tip of a shortage leads to, filled from the features'
// register.cpp. A shortage soon after the last tries the way after the last one shown; a way is
// passed over while it is not on offer. The ways go by rank, the lowest first.
class ShortageOffers : public Singleton<ShortageOffers> {
 public:
  struct Way {
    int rank;
    bool (*onOffer)();  // Null for always.
    void (*show)();
  };

  void AddEnergyWay(int rank, bool (*onOffer)(), void (*show)());
  const std::vector<Way>& EnergyWays() const { return _energy; }

 private:
  std::vector<Way> _energy;  // By rank; of one rank, in the order of their adding.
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

}  // namespace thornvale
