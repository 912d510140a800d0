#pragma once

#include "core/prelude.h"

namespace thornvale {

// The farm's characters, as the island's input sees them.
class FarmElfAIController {
 public:
  // The nearest free character walks there.
  static void MoveToTarget(Vec3 worldPos, Vec3i cell);
  // Lets a character drop the day's building box on that cell; true when one did.
  static bool TryCreateBuildingBox(Vec3 worldPos);
};

}  // namespace thornvale
