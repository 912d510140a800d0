#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

// The side on which a tip shows, or to which a drop hops.
ENGINE_ENUM(TipDirection, Up = 0, Down = 1, Left = 2, Right = 3);

}  // namespace thornvale
