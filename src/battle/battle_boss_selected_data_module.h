#pragma once

#include "core/prelude.h"

namespace thornvale {

// The heroes chosen for the boss battles, kept on the device.
class BattleBossSelectedDataModule : public RefCounted {
 public:
  // Takes the hero module's present records for the chosen heroes.
  void UpdatemDicSelectedPlayer();
};

}  // namespace thornvale
