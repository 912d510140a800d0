#include "characters/planting/farm_plant_elf.h"
#include "characters/planting/farm_plant_elf_manager.h"
#include "tests/support/island.h"
#include "tests/support/journey.h"

namespace thornvale {
namespace {

using PlantingElfJourney = Journey;

// A drag of seeds brings one elf, who tends every plot of the row and leaves once their crops are
// about to ripen.
TEST_F(PlantingElfJourney, AnElfTendsTheNewPlotsUntilTheirCropsAreAboutToRipen) {
  player.EnterIsland();
  player.Tap(island::kPlotA);
  player.WaitFor("DialogFarmCropsPlant");
  player.Drag("DialogFarmCropsPlant/Seed1", {island::kPlotA, island::kPlotB, island::kPlotC});
  const auto& elves = FarmPlantElfManager::Instance().PlantElfList;
  player.WaitUntil("the planting elf", [&] { return !elves.empty(); }, 5);
  ASSERT_EQ(elves.size(), 1u);
  EXPECT_EQ(elves.front()->responsibilityField.size(), 3u);
  player.Wait(1.5);
  player.Shot("the planting elf");

  player.WaitUntil("the elf to leave", [&] { return elves.empty(); }, 60);
}

}  // namespace
}  // namespace thornvale
