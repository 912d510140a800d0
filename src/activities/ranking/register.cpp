#include "activities/ranking/champion_data_module.h"
#include "activities/ranking/ranking_center_impl.h"
#include "core/class_registry.h"

namespace thornvale {

void RegisterRankings(ClassRegistry& registry) {
  registry.Add<ChampionDataModule, IChampionImp>();
  // After the activity registry, whose records it reads at each login.
  registry.Add<RankingCenterImpl, IRankingCenterModule>(-1);
}

}  // namespace thornvale
