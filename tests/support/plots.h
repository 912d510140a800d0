#pragma once

#include <vector>

#include "tests/support/island.h"
#include "tests/support/journey_player.h"

// Sowing and reaping a row of plots, the same cells on every island's map.
namespace thornvale::plots {

inline constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
inline constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";

// Drags the first seed of the panel over the plots, opening the panel on the first of them.
inline void Sow(JourneyPlayer& player, const std::vector<Place>& plots) {
  player.Tap(plots.front());
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, plots);
  player.WaitUntilQuiet();
}

// Drags the sickle over the plots once the crop of the first is ripe.
inline void Reap(JourneyPlayer& player, const std::vector<Place>& plots) {
  player.Tap(plots.front());
  player.WaitFor("dialog_farm_reap", 120);
  player.Drag(kSickle, plots);
  player.WaitUntilQuiet();
}

inline void SowThree(JourneyPlayer& player) {
  using namespace island;
  Sow(player, {kPlotA, kPlotB, kPlotC});
}

// Reaps the three plots and waits for the harvest to land.
inline void ReapThree(JourneyPlayer& player) {
  using namespace island;
  player.Wait(3);
  Reap(player, {kPlotA, kPlotB, kPlotC});
  player.Wait(3);
  player.WaitUntilQuiet();
}

}  // namespace thornvale::plots
