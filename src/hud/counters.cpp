/*
 * Finds the HUD through the UI service when called, so callers hold no view of their own and
 * closing the HUD leaves nothing stale behind.
 */
#include "hud/counters.h"

#include "core/game.h"
#include "hud/views/hud_main.h"
#include "ui/ui_service.h"

namespace thornvale {

void ShowEnergyCounter(bool shown) {
  if (const auto hud = FindOpenView<hud_main>()) hud->setEnActive(shown);
}

void ShowHudWithEnergy(bool shown) {
  ShowEnergyCounter(shown);
  Game::UI()->DisplayHudNode(shown);
}

void ShowCostBeforehand(CurrencyType type, int amount) {
  hud_main::InsertBeforehandCurrency(type, amount);
}

}  // namespace thornvale
