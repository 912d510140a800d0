#pragma once

#include "core/prelude.h"

namespace thornvale {

// The upgrades that are running.
class BuildingUpdataDataModuleImp : public RefCounted {
 public:
  // Starts the timer of each.
  void SetBuildUpdatesInit();
};

}  // namespace thornvale
