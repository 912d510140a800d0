/*
 * Registers the ranking modules and views with the class registry. The two leaderboard modules go
 * in under their interfaces, which is how ShipRankEnScroll asks for its data.
 */
#include "core/class_registry.h"
#include "orders/ranking/share_feed_module.h"
#include "orders/ranking/ship_rank_data_module.h"
#include "orders/ranking/views/ranking_activity_wing_view.h"
#include "orders/ranking/views/ship_rank_en_scroll.h"
#include "orders/ranking/views/ship_rank_item.h"
#include "orders/ranking/views/ship_rank_view.h"
#include "orders/ranking/views/ship_rank_view_pros.h"

namespace thornvale {

void RegisterShipRanking(ClassRegistry& registry) {
  registry.Add<ShipRankDataModule, IShipRankImp>();
  // Each leaderboard has an interface of its own, so the ship order list and the prosperity list
  // can be injected side by side.
  registry.Add<ShipRankDataModulePros, IShipRankImpPros>();
  registry.Add<ShareFeedModule>();
  registry.Add<ShipRankView>();
  registry.Add<ShipRankEnScroll>();
  registry.Add<ShipRankItem>();
  registry.Add<RankingActivityWingView>();
  registry.Add<ShipRankViewPros>();
  registry.Add<ShipRankEnScrollPros>();
  registry.Add<ShipRankItemPros>();
}

}  // namespace thornvale
