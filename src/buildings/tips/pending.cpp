#include "buildings/tips/farm_building_red_tip.h"
#include "buildings/tips/special_building_bubbles.h"

namespace thornvale {

void RedTipNodeChristmasBuilding::RefresData() {}

}  // namespace thornvale
