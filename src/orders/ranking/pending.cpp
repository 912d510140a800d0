#include "core/class_registry.h"
#include "orders/ranking/ship_rank_imp.h"

namespace thornvale {
namespace {

// A leaderboard that is closed: no champions, and nothing is asked for.
class ClosedShipRanking final : public RefCounted, public IShipRankImp {
 public:
  const std::vector<Ref<protos::RankingBean>>& ChampionRank() const override { return _none; }
  void ReqAllRank() override {}
  void ReqChamPionInfo() override {}

 private:
  std::vector<Ref<protos::RankingBean>> _none;
};

}  // namespace

void RegisterPendingShipRanking(ClassRegistry& registry) {
  registry.AddNeutral<ClosedShipRanking, IShipRankImp>();
}

}  // namespace thornvale
