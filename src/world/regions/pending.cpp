#include "core/class_registry.h"
#include "world/regions/farm_net_helper.h"
#include "world/regions/views/unlock_notice_view.h"
#include "world/regions/views/unlocking_conditions_view.h"
#include "world/world_lock_controller.h"

namespace thornvale {

void UnlockingConditionsView::Show(UnlockingConditionsData) {}
bool UnlockNoticeView::OpenUnlockNoticeView(int, int) { return false; }

void FarmNetHelper::RegionalTriggerPigGift() {}

std::string WorldLockController::GetLockPointString(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}
bool WorldLockController::RefreshGroundLockInInstanceByPos(Vec3i) const { return false; }
bool WorldLockController::IsExistZoneUnlockConditoin(int) const { return true; }
void WorldLockController::AddZoneUnlockConditoin(int, const std::string&) {}

}  // namespace thornvale
