/*
 * Registers an implementation of the rank reward interface whose popup call does nothing, through
 * the registry's neutral registration.
 */
#include "activities/ranking/show_rank_reward_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingRankRewards : RefCounted, IShowRankRewardDataModule {
  void PopupRewardView() override {}
};

}  // namespace

void RegisterPendingRankings(ClassRegistry& registry) {
  registry.AddNeutral<PendingRankRewards, IShowRankRewardDataModule>();
}

}  // namespace thornvale
