#include "world/islands/island_controller.h"

// The island map is not drawn yet: there is no island to build, clear or look at.
namespace thornvale {

void IslandController::GenerateIslandById(int) {}
void IslandController::RemoveIsLand() {}
void IslandController::GenerateBuildingInIsLand() {}
void IslandController::ClearIsland() {}
void IslandController::SetIslandCamaraPar() {}
void IslandController::CameraMoveToIsland() {}
bool IslandController::IsReady() const { return false; }
int IslandController::GetNextIslandId() const { return -1; }
void IslandController::GetNextLandData() {}
void IslandController::GotoIsland(int) {}

}  // namespace thornvale
