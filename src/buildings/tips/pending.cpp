#include "buildings/tips/building_red_tips.h"
#include "buildings/tips/farm_building_red_tip.h"
#include "core/singleton.h"

namespace thornvale {

void FarmBuildingRedTip::DisplayRedTip(bool) {}
void FarmBuildingRedTip::Dispose() {}
void FarmBuildingRedTip::workSpine(const Handle<Node>&, bool) {}
void FarmBuildingRedTip::Start() {}
void FarmBuildingRedTip::OnDisable() {}
void FarmBuildingRedTip::OnDestroy() {}
void FarmBuildingRedTip::LateUpdate() {}

Handle<FarmBuildingRedTip> BindBuildingRedTips(const Handle<BuildingEvent>&) { return nullptr; }
Handle<FarmBuildingRedTip> BindBaseBuildingRedTip(const Handle<BuildingEvent>&) { return nullptr; }
Handle<FarmBuildingRedTip> BindPeopleHouseRedTip(const Handle<BuildingEvent>&) { return nullptr; }
Handle<FarmBuildingRedTip> BindAirportHelpRedTip(const Handle<BuildingEvent>&) { return nullptr; }
void UnregisterBuildingRedTips(const std::string&) {}

}  // namespace thornvale
