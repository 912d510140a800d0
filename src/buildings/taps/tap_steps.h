#pragma once

#include <string>

#include "buildings/building_taps.h"
#include "core/prelude.h"

// The answers to a tap that the buildings keep.
namespace thornvale {

class BuildingEvent;

// Buildings that lead to one feature each.
void CottageEvent(Vec3i cell);
void GuidepostEvent(Handle<BuildingEvent> building);
void GuidepostEventWithoutCellPos(int bid);
void GiftBuildingEvent(Handle<BuildingEvent> building);
// Glides to a ruin and opens its repair.
void RepairEvent(Handle<BuildingEvent> building);
// Collects the building's gift if it has one that is ready.
void OfferGift(const std::string& sid);

// The buildings of the elves, and of the activities whose building opens the view that its row
// names.
void AddElvesAndNamedViewTaps(BuildingTaps& taps);

}  // namespace thornvale
