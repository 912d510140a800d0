#pragma once

#include "core/prelude.h"

namespace thornvale {

namespace IslandConst {
// The least sid of a building on a balloon island.
inline constexpr int IsLandBuildingSid_Min = 2000000000;
}  // namespace IslandConst

}  // namespace thornvale
