#pragma once

namespace thornvale {

// The beehive's cup of tea, the food that the elf's panel names when the player has none.
inline constexpr int kBeehiveTea = 1701;

// How much vigor one of the item gives when an elf eats it: 0 for an item that gives none.
int VigorOf(int itemId);

// The first food the player holds that gives vigor, as the elf's panel lists them, or 0.
int FirstVigorFood();

}  // namespace thornvale
