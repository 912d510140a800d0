#pragma once

#include "tests/support/journey_player.h"

// The shop's skin page, where the skin shop's "+" leads a player who lacks skin coins.
namespace thornvale {

// The first offer of the skin page: skin coins for diamonds.
inline constexpr char kSkinCoinPile[] = "ShopMallView/skinContent/currencyContent/*[0]";

inline void OpenTheShopsSkinPage(JourneyPlayer& player) {
  player.Tap("BuildingSkinMainView/skinCoinPlus");
  player.WaitFor("ShopMallView");
  player.Tap("ShopMallView/Tab4");
  player.Wait(1);
}

// Buys the first pile of skin coins on the open skin page, and takes the reward.
inline void BuyTheFirstSkinCoins(JourneyPlayer& player) {
  player.Tap(std::string(kSkinCoinPile) + "/Button");
  player.WaitFor("ConfirmBuy");
  player.Tap("ConfirmBuy/currencyGreenBtn");
  player.WaitFor("RewardView");
  player.Tap("RewardView/confirmBtn");
  player.WaitUntilQuiet();
}

inline void CloseTheShop(JourneyPlayer& player) {
  player.Tap("ShopMallView/closeBtn");
  player.WaitUntilGone("ShopMallView");
}

}  // namespace thornvale
