#pragma once

#include <string>

#include <gtest/gtest.h>

#include "core/game_app.h"
#include "modes/mine/mine_data_module.h"
#include "tests/support/journey_player.h"

// The grid of the mine's layer on the screen, for the journeys that dig in it.
namespace thornvale::mine_grid {

inline constexpr char kGrid[] = "RoleMineView/MineGridRoot";

inline Ref<IMineDataModule> Mine() { return GameApp::Resolve<IMineDataModule>(); }

// The cells stand in the grid in walk order: x outer, y inner.
inline std::string Cell(MinePoint point) {
  return std::string(kGrid) + "/*[" + std::to_string(point.X * Mine()->Height() + point.Y) + "]";
}

// Taps a cell that may be dug, and waits until it is and the miner has had time to walk there.
inline void Dig(JourneyPlayer& player, MinePoint point) {
  ASSERT_TRUE(Mine()->GetMineGridData(point)->IsCanTap()) << point.ToString();
  player.Tap(Cell(point));
  player.WaitUntil("the cell is dug", [&] { return Mine()->GetMineGridData(point)->IsUnlock(); });
  player.Wait(2);
}

}  // namespace thornvale::mine_grid
