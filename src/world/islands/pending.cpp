#include "world/islands/island_analytics_trigger.h"
#include "world/islands/island_controller.h"

namespace thornvale {

std::optional<VisitOtherData> IslandController::GetVisitUserDataById(int64_t) const {
  return std::nullopt;
}
void IslandController::SaveVisitUsersData(int64_t, bool) {}

void IslandAnalyticsTrigger::OnBuildingClick() {}

}  // namespace thornvale
