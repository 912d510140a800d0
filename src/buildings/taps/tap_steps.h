#pragma once

#include <string>

#include "core/payload.h"
#include "core/prelude.h"

// What the handlers of building taps have in common.
namespace thornvale {

class BuildingEvent;

// Lets the view wait for its turn in the sequence line, and gives the step's serial number.
int QueueView(const std::string& key, Payload param = {}, std::string tag = {});
// The same, but at once during a guide, which holds the line itself.
void OpenInTurn(const std::string& key, Payload param = {}, std::string tag = {});
// The group of the running guide; empty without one.
std::string RunningGuideGroup();
// For the view that is about to open to go back to.
void RememberZoom();

// Buildings that lead to one feature each.
Task<> PierEvent(Handle<BuildingEvent> building);
void CottageEvent(Vec3i cell);
void ExploreEvent(Handle<BuildingEvent> building);
void AirportTapEvent(Handle<BuildingEvent> building);
// The list of islands to visit, from the building that visits start at.
void VisitEntranceEvent(Handle<BuildingEvent> building);
void MineEvent(Handle<BuildingEvent> building);
void LightHouseEvent(Handle<BuildingEvent> building);
void InstanceEvent(Handle<BuildingEvent> building);
void GuidepostEvent(Handle<BuildingEvent> building);
void GuidepostEventWithoutCellPos(int bid);
void MarketFarmEvent(Handle<BuildingEvent> building);
void GiftBuildingEvent(Handle<BuildingEvent> building);
// Glides to a ruin and opens its repair.
void RepairEvent(Handle<BuildingEvent> building);
void ElvesBeggingEvent(Handle<BuildingEvent> building);
// Collects the building's gift if it has one that is ready.
void OfferGift(const std::string& sid);

// False when the building belongs to no activity.
bool ActivityBuildingEvent(Handle<BuildingEvent> building);

}  // namespace thornvale
