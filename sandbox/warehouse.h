#pragma once

#include <string>
#include <vector>

#include "protos/map_records.h"
#include "sandbox/rules/assets.h"
#include "sandbox/server/player.h"

// The warehouse's room, and the holders on the map that keep the goods it has no room for.
namespace sandbox {

// Where a clearing happened, and what the client saw around it.
struct Spot {
  int x = 0;
  int y = 0;
  // Free cells that the client named around the spot, tried first for a new holder.
  std::vector<Ref<protos::PVection3>> emptyCells;
};

// What a clearing gave: what went into the warehouse, and what went into holders on the map.
struct Gains {
  Assets granted;
  std::vector<Ref<protos::WareHouseFullDropContainAssets>> kept;
};

// Grants the reward. Goods beyond the warehouse's room go into a holder near the spot that keeps
// that kind and has room, or into a new one on free grass nearby; without either they go into the
// warehouse all the same.
Gains GrantWithinRoom(Player& player, const Assets& reward, const Spot& spot);

// What the holder of that sid keeps, which it gives up once the warehouse has room for all of it;
// nothing for any other building. The holder's building is the caller's to remove.
Assets EmptyHolder(Player& player, const std::string& sid);

}  // namespace sandbox
