#pragma once

#include "core/singleton.h"

namespace thornvale {

// Shows and hides the nodes that are bound to a feature's unlock.
class UnlockManager : public Singleton<UnlockManager> {
 public:
  void UpdateUnlock(bool anim);
};

}  // namespace thornvale
