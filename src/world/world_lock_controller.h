#pragma once

#include "core/singleton.h"

namespace thornvale {

// Knows which ground of the current island is still locked.
class WorldLockController : public Singleton<WorldLockController> {
 public:
  bool IsUnlockGround(int regionId) const;
  bool HasUnLockPanel() const;
};

}  // namespace thornvale
