#pragma once

#include "activities/activity_type.h"
#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// The champion rankings of the boats, the ship, the harvest and the others.
class IChampionImp {
 public:
  virtual ~IChampionImp() = default;
  // The player's place in that ranking; null when the player has none.
  virtual Ref<protos::ChampionShips> ChampionMyRankInfo(ActivityType activityType) const = 0;
};

}  // namespace thornvale
