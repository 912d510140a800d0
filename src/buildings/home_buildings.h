#pragma once

#include "core/prelude.h"

namespace thornvale {

class BuildingData;

// The home island's buildings as they stood when the player last left home, kept on the device.
// Another island loads only its own buildings, also when the game starts there, while the cards of
// home tasks still name a building at home.
void RememberHomeBuildings();
// The first building of that config id as it was left at home; null when none was kept.
Ref<BuildingData> HomeBuildingAsLeft(int cid);

}  // namespace thornvale
