#include "activities/ranking/champion.h"
#include "activities/ranking/ranking_center_module.h"
#include "activities/ranking/show_rank_reward_data_module.h"
#include "core/class_registry.h"

namespace thornvale {
namespace {

struct PendingRankingCenterModule : RefCounted, IRankingCenterModule {
  bool IsOpen() const override { return false; }
  ActivityState GetActivityState(ActivityType) const override { return ActivityState::Close; }
  int GetBuildingPopupState() const override { return 0; }
  int GetBuildingSpineClip() const override { return 1; }
  bool IsTodayActivityType(ActivityType) const override { return false; }
  void DropScore(ActivityType, int, int, Vec2, PosType) override {}
};

}  // namespace

namespace {

struct PendingChampions : RefCounted, IChampionImp {
  Ref<protos::ChampionShips> ChampionMyRankInfo(ActivityType) const override { return nullptr; }
};

struct PendingRankRewards : RefCounted, IShowRankRewardDataModule {
  void PopupRewardView() override {}
};

}  // namespace

void RegisterPendingRankings(ClassRegistry& registry) {
  registry.AddNeutral<PendingRankRewards, IShowRankRewardDataModule>();
  registry.AddNeutral<PendingChampions, IChampionImp>();
  registry.AddNeutral<PendingRankingCenterModule, IRankingCenterModule>();
}

}  // namespace thornvale
