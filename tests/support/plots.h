#pragma once

#include "tests/support/island.h"
#include "tests/support/journey_player.h"

// Sowing and reaping the first row of three plots, the same cells on every island's map.
namespace thornvale::plots {

inline constexpr char kSeed[] = "DialogFarmCropsPlant/Seed1";
inline constexpr char kSickle[] = "dialog_farm_reap/Scroll View/*[0]";

// Drags the first seed of the panel over the three plots.
inline void SowThree(JourneyPlayer& player) {
  using namespace island;
  player.Tap(kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag(kSeed, {kPlotA, kPlotB, kPlotC});
  player.WaitUntilQuiet();
}

// Drags the sickle over the three plots once the crop is ripe, and waits for the harvest to land.
inline void ReapThree(JourneyPlayer& player) {
  using namespace island;
  player.Wait(3);
  player.Tap(kPlotA);
  player.WaitFor("dialog_farm_reap", 120);
  player.Drag(kSickle, {kPlotA, kPlotB, kPlotC});
  player.WaitUntilQuiet();
  player.Wait(3);
  player.WaitUntilQuiet();
}

}  // namespace thornvale::plots
