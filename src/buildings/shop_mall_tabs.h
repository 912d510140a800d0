#pragma once

namespace thornvale {

// The shop mall's tabs to which the upgrade and repair popups send a player who lacks something.
struct ShopMallTab {
  static constexpr int Diamonds = 1;
  static constexpr int Coins = 3;
  static constexpr int Energy = 9;
};

}  // namespace thornvale
