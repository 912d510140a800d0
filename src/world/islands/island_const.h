#pragma once

#include "core/prelude.h"

namespace thornvale {

namespace IslandConst {
// The least sid of a building on a balloon island.
inline constexpr int IsLandBuildingSid_Min = 2000000000;
// Where a task island is drawn, beside the home island.
inline constexpr Vec3 IsLandPosition{-200, 200, 0};
}  // namespace IslandConst

}  // namespace thornvale
