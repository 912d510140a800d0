#pragma once

#include <string>

#include "protos/flower.h"
#include "sandbox/server/player.h"

namespace sandbox {

enum AnimalState : int { kNoAnimal = 0, kHungry = 1, kEating = 2, kReady = 3 };

// The animals of that building. A pasture gets its first ones when it is first asked for.
Ref<protos::FlowerBuildingNewData> Pasture(Player& player, const std::string& sid);

}  // namespace sandbox
