#include <span>
#include <vector>

#include "battle/combat/report_controller.h"
#include "bench/budget.h"
#include "bench/level_thirty.h"

namespace bench {
namespace {

using thornvale::CombatType;
using thornvale::ReportController;

// Five heroes of the sample content against a den's three bosses: the beetle, the crow and the
// badger, each leading nobody but the others.
constexpr int kHeroes[] = {23001005, 23002005, 23003003, 23004003, 23005003};
constexpr int kBosses[] = {24002001, 24004001, 24005001};

std::vector<thornvale::FighterStats> Fighters(std::span<const int> cids) {
  std::vector<thornvale::FighterStats> fighters;
  for (const int cid : cids) fighters.push_back(ReportController::Fighter(cid));
  return fighters;
}

// The whole fight to its report, as the client simulates it before showing it; the fighters' stats
// come from the tables and the player's heroes first, as they do before a battle.
void SimulateAThreeBossBattle(benchmark::State& state) {
  const LevelThirtyIsland island;
  const ReportController::Fight fight{
      .atk = Fighters(kHeroes), .def = Fighters(kBosses), .type = CombatType::Boss};
  const thornvale::CombatSettings settings = ReportController::Settings(CombatType::Boss);
  uint64_t seed = 1;
  int rounds = 0;
  for (auto _ : state) {
    const auto report = ReportController::Simulate(fight, settings, seed++);
    rounds = report->roundNum();
    benchmark::DoNotOptimize(report);
  }
  state.counters["rounds"] = rounds;
}
BUDGET(SimulateAThreeBossBattle, 2ms);

}  // namespace
}  // namespace bench
