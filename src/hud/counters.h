#pragma once

#include "util/assets_entry.h"

namespace thornvale {

// Shows or hides the HUD's energy counter, for the views that show energy of their own; nothing
// while the HUD is closed.
void ShowEnergyCounter(bool shown);
// Shows or hides the HUD together with its energy counter.
void ShowHudWithEnergy(bool shown);
// Takes a cost off the HUD's counter before the server has confirmed it.
void ShowCostBeforehand(CurrencyType type, int amount);

}  // namespace thornvale
