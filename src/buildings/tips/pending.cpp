#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/help_bubbles.h"
#include "buildings/tips/special_building_bubbles.h"

namespace thornvale {

void RedTipNodeChristmasBuilding::RefresData() {}
void RedTipNodeLuckyOarBuilding::RefresData(Handle<Node>) {}

void RedNode_AirportMutualNubble::SetData(const std::string&) {}
void RedNode_AirportMutualNubble::Remove() {}
void RedNode_AirportMutualReward::SetData(int) {}

}  // namespace thornvale
