#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// What a view opened by a head icon's or frame's jump is given; some call back with true once
// they are shown.
struct JumpFunc {
  std::string Param;
  Callback<void(bool)> Callback;
};

}  // namespace thornvale
