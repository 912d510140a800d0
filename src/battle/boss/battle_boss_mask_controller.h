#pragma once

#include "core/prelude.h"

namespace thornvale {

// Covers the boss battle's view while its opening comic plays, and opens a slit in the cover once
// the comic is over.
class BattleBossMaskController {
 public:
  // Covers the whole view and plays the comic of that group on the cover.
  static void MaskAll(int timelineId);
  // Called when the cover has opened its slit.
  static void SetSlitCallback(Callback<> slit);
  static void OpenSlit(Callback<> slit) { SetSlitCallback(std::move(slit)); }
  // Opens the cover over the whole screen, then calls back.
  static void OpenAll(Callback<> done);
};

}  // namespace thornvale
