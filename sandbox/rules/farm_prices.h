#pragma once

#include <cstdint>

#include "sandbox/rules/assets.h"

namespace sandbox {

// How much sooner than the server's clock says a client may call something finished.
inline constexpr int64_t kGraceMilliseconds = 2000;

// When an action happened that the client has shown at once. It is believed within reason.
int64_t BelievedTime(Player& player, int64_t claimedMilliseconds);

// The diamonds of so much time left, by that row of Formula_Data, as the client prices it.
int TimePrice(Player& player, int formulaId, int64_t leftMilliseconds);

// The diamonds of the time left until then, by that row of Formula_Data.
int TimeLeftPrice(Player& player, int formulaId, int64_t endMilliseconds);

// Raised for a price in diamonds, which a running discount of diamonds lowers.
struct PricedInDiamonds {
  int diamonds;
};

// Takes the diamonds offered for finishing at once, up to the discounted price that the time left
// had a moment ago; refuses less than that price will be in a moment.
void PaySpeedUp(Player& player, const Assets& offer, int64_t endMilliseconds);

// Exchanges diamonds for coins or items at their discounted worth; refuses an offer under it.
// Gives the diamonds taken.
int BuyForDiamonds(Player& player, const Assets& offer, const Assets& goods);

}  // namespace sandbox
