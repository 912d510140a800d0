/*
 * Uses the cid itself as the prefab id, whatever the level.
 */
#include "buildings/building_update_utils.h"

namespace thornvale {

int BuildingUpdateUtils::GetPrefabFromCidAndLevel(int cid, int) { return cid; }

}  // namespace thornvale
