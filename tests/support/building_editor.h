#pragma once

#include "tests/support/journey_player.h"
#include "tests/support/tap_when_shown.h"

namespace thornvale {

// Opens the editor from the HUD in its mode for moving buildings, and waits until its panel has
// slid in, so that the next tap on the island picks a building up.
inline void EnterBuildingEditor(JourneyPlayer& player) {
  player.Tap("CommonView/ChangedModeBtn");
  TapWhenShown(player, "dialog_edit/ModeBtns/changeBuildingModeBtn");
  player.WaitFor("dialog_edit/building_edit_panel");
  player.Wait(0.6);
}

}  // namespace thornvale
