#include "world/islands/island_analytics_trigger.h"

namespace thornvale {

// The island trips report nothing of their own yet; the airport's tap calls this all the same.
void IslandAnalyticsTrigger::OnBuildingClick() {}

}  // namespace thornvale
