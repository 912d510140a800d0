#pragma once

#include <string>

#include "core/prelude.h"

// Which building gets which bubbles. Each binding registers its count sources and gives the
// FarmBuildingRedTip on the building's node, or none for a kind without bubbles.
namespace thornvale {

class BuildingEvent;
class FarmBuildingRedTip;

// By its tap behaviour; for a building of the home island that has its real sid.
Handle<FarmBuildingRedTip> BindBuildingRedTips(const Handle<BuildingEvent>& building);
Handle<FarmBuildingRedTip> BindBaseBuildingRedTip(const Handle<BuildingEvent>& building);
// When the house's feed order has changed.
Handle<FarmBuildingRedTip> BindPeopleHouseRedTip(const Handle<BuildingEvent>& building);
// On another player's island.
Handle<FarmBuildingRedTip> BindAirportHelpRedTip(const Handle<BuildingEvent>& building);
// Drops every leaf and count source that the above have registered for the sid.
void UnregisterBuildingRedTips(const std::string& sid);

}  // namespace thornvale
