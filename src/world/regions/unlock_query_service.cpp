/*
 * Passes feature ids to UnlockUtil, where developer mode opens all of them, and ground lock ids to
 * WorldLockController.
 */
#include "world/regions/unlock_query_service.h"

#include "world/regions/unlock_util.h"
#include "world/world_lock_controller.h"

namespace thornvale {

bool UnlockQueryService::IsOpen(int unlockId) const { return UnlockUtil::IsOpen(unlockId); }

bool UnlockQueryService::IsUnlockGround(int groundLockId) const {
  return WorldLockController::Instance().IsUnlockGround(groundLockId);
}

}  // namespace thornvale
