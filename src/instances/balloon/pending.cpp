/*
 * Gives the balloon module neutral answers: no challenge chance, zero seconds to wait, and empty
 * records and boss lists whatever the arguments. RegisterPendingBalloon enters the module in the
 * class registry as neutral.
 */
#include "core/class_registry.h"
#include "instances/balloon/ballon_duplicate_data_module.h"

namespace thornvale {

bool BallonDuplicateDataModule::isChallengeChance() const { return false; }
int BallonDuplicateDataModule::GetRefreshSeconds() const { return 0; }
std::map<int, Ref<protos::GetBallonDuplicateInfoItem>> BallonDuplicateDataModule::AllDuplicateShow()
    const {
  return {};
}
std::vector<Ref<BallonDuplicate_Boss>> BallonDuplicateDataModule::GetBossList(int, bool) const {
  return {};
}

void RegisterPendingBalloon(ClassRegistry& registry) {
  registry.AddNeutral<BallonDuplicateDataModule>();
}

}  // namespace thornvale
