#include "world/world_lock_controller.h"

namespace thornvale {

bool WorldLockController::IsUnlockGround(int) const { return false; }

bool WorldLockController::HasUnLockPanel() const { return false; }

}  // namespace thornvale
