#pragma once

namespace thornvale {

class ShortageOffers;

// The gifts that a shortage of energy may lead to: the ice gift, the blind box, and away from home
// the island's gift and the three-in-one gift.
void AddGiftEnergyWays(ShortageOffers& offers);

}  // namespace thornvale
