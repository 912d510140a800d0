#pragma once

#include "engine/base/named_enum.h"

namespace thornvale {

ENGINE_ENUM(OptionType, NO, SYNC);

// One cell of a replacement on the island: x, y the cell, z the Ground_tile row (0 only clears),
// w > 0 turned; SYNC is an authoring mark.
struct Vector4Int {
  int x = 0;
  int y = 0;
  int z = 0;
  int w = 0;
  OptionType SYNC = OptionType::NO;

  void Fields(auto& visit) {
    visit("x", x);
    visit("y", y);
    visit("z", z);
    visit("w", w);
    visit("SYNC", SYNC);
  }
};

}  // namespace thornvale
