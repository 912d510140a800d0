#pragma once

#include <optional>
#include <string>

#include "protos/fwd.h"
#include "tables/fwd.h"

namespace thornvale {

// The festivals' notices about players: the row's type past its activity's hundreds says whether
// the notice names the player, the player and a score, or a score and the player.
std::optional<std::string> FestivalNoticeWording(const protos::UserBroadcastBean& bean,
                                                 const BroadcastConfig_Data& row);

}  // namespace thornvale
