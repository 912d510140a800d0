#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

class BuildingEvent;

// How a monster's building takes the wheel's spins: it flinches at each blow and stands idle again
// while it has hit points left, and falls once they are gone.
void ShowMonsterHit(const protos::MonsterBuildingInfo& info);
// Starts the guide of the monster's lock, and either fades the monster away or puts up the
// building that it guarded.
void MonsterDeathRemove(const Handle<BuildingEvent>& building);

}  // namespace thornvale
