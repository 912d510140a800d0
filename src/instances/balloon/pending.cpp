#include "core/class_registry.h"
#include "instances/balloon/ballon_duplicate_data_module.h"

namespace thornvale {

bool BallonDuplicateDataModule::isChallengeChance() const { return false; }

void RegisterPendingBalloon(ClassRegistry& registry) {
  registry.AddNeutral<BallonDuplicateDataModule>();
}

}  // namespace thornvale
