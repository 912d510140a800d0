#include "activities/ranking/ranking_center_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingRankingCenterModule : RefCounted, IRankingCenterModule {
  bool IsOpen() const override { return false; }
  int GetBuildingPopupState() const override { return 0; }
};

}  // namespace

void RegisterPendingRankings(ClassRegistry& registry) {
  registry.AddNeutral<PendingRankingCenterModule, IRankingCenterModule>();
}

}  // namespace thornvale
