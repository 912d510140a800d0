#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// On the lighthouse's bubble while the ship is away.
class ShipOrderRedTipView : public Component {};

// On the lighthouse's bubble while gifts wait.
class ShipOrderRedReceiveView : public Component {};

}  // namespace thornvale
