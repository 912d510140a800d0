#include <iterator>
#include <vector>

#include "battle/boss_cfg.h"
#include "battle/combat/report_controller.h"
#include "bench/budget.h"
#include "bench/level_thirty.h"

namespace bench {
namespace {

using thornvale::CombatType;
using thornvale::ReportController;

// Five heroes of the sample content against the den's three bosses in turn: the beetle with two
// caterpillars, the crow with a bat, and the badger alone.
const std::vector<int> kHeroes = {23001005, 23002005, 23003003, 23004003, 23005003};
constexpr int kDenBosses[] = {1, 2, 3};

// The whole battle to its reports, as the client works it out before showing it: a fight for each
// boss, each from the next seed, on to the last or to the first that the team loses. The fighters'
// stats come from the tables and the player's heroes, as they do before a battle.
void SimulateAThreeBossBattle(benchmark::State& state) {
  const LevelThirtyIsland island;
  constexpr uint64_t kSeed = 1;
  int rounds = 0;
  for (auto _ : state) {
    rounds = 0;
    int beaten = 0;
    for (const int boss : kDenBosses) {
      const auto report = ReportController::Instance().DoCombatAwake(
          kHeroes, thornvale::BossCfg::Instance().GetBossTeam(boss), CombatType::Normal,
          kSeed + beaten);
      rounds += report->roundNum();
      if (!report->AtkIsWin()) break;
      ++beaten;
    }
    if (beaten < static_cast<int>(std::size(kDenBosses))) {
      state.SkipWithError("the heroes fell before the last boss");
      break;
    }
  }
  state.counters["rounds"] = rounds;
}
BUDGET(SimulateAThreeBossBattle, 2ms);

}  // namespace
}  // namespace bench
