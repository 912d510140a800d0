#pragma once

#include "core/prelude.h"

namespace thornvale {

// Covers the boss battle's view while a skill's timeline plays, and opens a slit in the cover
// where the timeline asks for one.
class BattleBossMaskController {
 public:
  // Covers the whole view for the timeline with that id.
  static void MaskAll(int timelineId);
  // Called when the cover opens its slit.
  static void SetSlitCallback(Callback<> slit);
};

}  // namespace thornvale
