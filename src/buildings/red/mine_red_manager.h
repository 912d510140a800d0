#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {
class BuildingModel;
}

// The count sources of the bubbles over the player's buildings, by the building's sid. An answer is
// a count, or a state that the bubble knows how to show.
namespace thornvale::MineRedManager {

// Something to show, but no number.
inline constexpr int kMarked = 999;
// Of a building that asks for materials.
inline constexpr int kLacking = 1;
inline constexpr int kCovered = 2;

int HasRed(const std::string& sid);
int EraUpgradeRedNum(const std::string& sid);
int FactoryHasUPLev(const std::string& sid);
int FactoryHasRedItem(const std::string& sid);
int FactoryHasTip(const std::string& sid);
int FactoryElvesMutual(const std::string& sid);
int AirportElvesMutual(const std::string& sid);
int TransmitSceneRed(const std::string& sid);
int ElvesBudingRed(const std::string& sid);
int WarehouseHasRedItem(const std::string& sid);
int CowHasRedItem(const std::string& sid);
int PeopleHouseHasRedItem(const std::string& sid);
int BaseBuildingHasRedItem(const std::string& sid);
int ArchitectureUpLv_SingleMa(const std::string& sid);

// Whether the building's "Buildspot" marker should invite an upgrade.
bool CanUpgradeNow(const Ref<BuildingModel>& model);
// Stored once the player has seen what is new in that factory at that level.
std::string NewGoodsTipKey(const std::string& sid, int expLevel);

}  // namespace thornvale::MineRedManager
