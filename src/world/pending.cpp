/*
 * Ignores each event handed to it and reports every ground as not unlocked.
 */
#include "world/world_lock_controller.h"

namespace thornvale {

WorldLockController::WorldLockController() = default;
void WorldLockController::handleEvent(const EventObject&) {}
bool WorldLockController::IsUnlockGround(int) const { return false; }

}  // namespace thornvale
