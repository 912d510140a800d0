/*
 * The bodies here are empty: a call that hides a building's tag or shows limited-time tags through
 * BuildingTipTagLogic_Duplicate returns at once and changes nothing, whatever its arguments.
 */
#include "buildings/tags/building_limited_time_tag.h"
#include "buildings/tags/building_tip_tag.h"
#include "buildings/tags/tag_shortcuts.h"
#include "core/singleton.h"

namespace thornvale {

void BuildingTipTagLogic_Duplicate::HideBuildingTag(int, bool) {}
void BuildingTipTagLogic_Duplicate::ShowAllBuildingLimitedTag() {}
void BuildingTipTagLogic_Duplicate::ShowBuildingLimitedTag(Handle<Node>, const std::string&,
                                                           Ref<BuildingLimitedTimeData>,
                                                           Handle<BuildingEvent>, bool) {}

}  // namespace thornvale
