/*
 * Says that no cell holds a key point and that every zone has a condition, ignores added
 * conditions, and writes cells as "(3, 4)".
 */
#include "core/class_registry.h"
#include "world/world_lock_controller.h"

namespace thornvale {

std::string WorldLockController::GetLockPointString(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
bool WorldLockController::RefreshGroundLockInInstanceByPos(Vec3i) const { return false; }
bool WorldLockController::IsExistZoneUnlockConditoin(int) const { return true; }
void WorldLockController::AddZoneUnlockConditoin(int, const std::string&) {}

}  // namespace thornvale
