#pragma once

#include "engine/base/math.h"

namespace thornvale {

// The Scura activity's board. While it is open, what the player earns on it flies to its own
// marks instead of the HUD's.
class ScuraActivityView {
 public:
  // The mark on the board for a binder id; the battle pass's is -23.
  static Vec3 GetCommonTargetPosition(int binderId);
};

}  // namespace thornvale
