#pragma once

#include "core/prelude.h"

namespace thornvale {

// The track of tasks that leads to the next era.
class EraUpgradeImpl : public RefCounted {
 public:
  bool GetPauseShowUI() const;
  void UpdateFourceGuide();
  // All tasks of the era are done, and a next one exists.
  bool EraUpgradable() const;
};

}  // namespace thornvale
