#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// The body of a character on the map.
class McAvatar : public Component {};

}  // namespace thornvale
