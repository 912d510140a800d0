#pragma once

#include <string>

#include "protos/building.h"
#include "sandbox/server/player.h"

namespace sandbox {

// Places the pet box of the order "x_y_cid_turn" that the farm dog digs up, when the cid is one of
// the pet boxes; false for any other order.
bool PlacePetBox(Player& player, const std::string& order,
                 protos::ReplaceOrnamentBuilding_S& reply);

}  // namespace sandbox
