#pragma once

#include <string>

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

// The point that far above the middle of that node on the screen.
inline ScreenPoint Above(JourneyPlayer& player, const std::string& path, float height) {
  const Vec2 centre = player.OnScreen(path).value();  // From the bottom of the screen.
  return {centre.x, centre.y + height};
}

// Pulls a card of the editor's lists straight up out of its list, as a finger takes a building
// out onto the island, and carries it to that place.
inline void PullOutOfTheList(JourneyPlayer& player, const std::string& card, const Place& to) {
  player.Drag(card, {Above(player, card, 150), to});
}

}  // namespace thornvale
