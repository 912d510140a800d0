#pragma once

#include "core/prelude.h"

namespace thornvale {

// The arrow that fills up over a building while the player holds a finger on it.
class BuildingArrowUp {
 public:
  // `cb` runs when it is full.
  static void ShowArrow2Do(Vec3i cellPos, Callback<> cb);
  // Takes it away; its callback never runs.
  static void DestoryArrowUp();
};

}  // namespace thornvale
