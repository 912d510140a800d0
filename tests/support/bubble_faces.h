#pragma once

#include "buildings/tips/building_red_tips.h"

namespace thornvale {

// How the bubble over a building of that tap behaviour is drawn, as the feature that owns the
// behaviour handed it over; none when the behaviour draws no bubble of its own.
inline auto BubbleFaceOf(BuildingRedTips::Behaviour behaviour) {
  const auto* tips = BuildingRedTips::Instance().Find(behaviour);
  return tips && !tips->watches.empty() ? tips->watches.front().face : nullptr;
}

}  // namespace thornvale
