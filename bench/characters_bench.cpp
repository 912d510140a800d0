/*
 * Measures the mean time of one frame of the island, first as it stands and then with a hundred
 * elves walking on it. Each benchmark enters an Island of its own, adds its walkers if it has any,
 * and leaves the stepping and timing to MeasureFrames. That hands its own figure to the library,
 * which is why both are registered with UseManualTime.
 */
#include <chrono>

#include "bench/budget.h"
#include "characters/farm_elf_ai.h"
#include "characters/farm_elf_ai_common.h"
#include "characters/farm_elf_util.h"
#include "characters/sub_world_4_farm_elf.h"
#include "core/game_app.h"
#include "engine/base/run_local.h"
#include "engine/scene/node.h"
#include "orders/sorting/depth_orders.h"
#include "services/entities/entity.h"
#include "services/entities/entity_service.h"
#include "tables/CharacterStatic.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "world/world.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kWalkers = 100;
constexpr int kElfCard = 18020;
constexpr int kFirstSid = 5000;
constexpr int kSettleFrames = 120;
constexpr int kMeasuredFrames = 300;

struct Island {
  Island() { player.EnterIsland(); }
  ~Island() {
    player.Quit();
    engine::EndRun();
  }

  // Declared before the player, which is built from it and, as members go in reverse order, is
  // destroyed before it.
  thornvale::JourneyServer server;
  thornvale::JourneyPlayer player{server};
};

// Walking elves on the free cells of the meadows, each under its own tree, as the registry makes
// them.
int AddWalkers(int count) {
  using namespace thornvale;
  const Ref<CharacterStatic_Data> row = CharacterStatic_Data::Get(kElfCard);
  const Handle<World> world = World::Current();
  int added = 0;
  // Looks through 25 columns of 22 cells, 550 in all, one column after another. Both loops test
  // the count, so the search ends at the last elf wanted; with too few free cells the result is
  // smaller than `count`.
  for (int x = 20; x < 45 && added < count; ++x) {
    for (int y = 128; y < 150 && added < count; ++y) {
      if (!world->CheckPosWalk(0, x, y)) continue;
      const int serialId = FarmElfUtil::GetRolePrefab(row->ModelID);
      const Handle<Node> figure =
          GameApp::Resolve<IEntityService>()->GetEntity(serialId)->GetNode();
      figure->SetPosition(SubWorld4FarmElf::GetCenterPos(Vec3i(x, y, 0)));
      figure->GetOrAdd<DynamicElfOrder>();
      const Handle<FarmElf_AI> ai = figure->GetOrAdd<FarmElf_AI>();
      ai->moveSpeed = row->MoveSpeed;
      ai->workSpeed = row->WorkSpeed;
      // Comes after the figure has its place, its draw order and an AI with its speeds. A hundred
      // elves get the ids 5000 to 5099, one each.
      figure->GetOrAdd<FarmElfAI_Common>()->Init({x, y, 0}, row, kFirstSid + added);
      ++added;
    }
  }
  return added;
}

// The time of one frame of the island, over many frames, drawing left out.
void MeasureFrames(benchmark::State& state, Island& island) {
  // Not timed, so that the cost of the first frames after the entry stays out of the figure.
  for (int frame = 0; frame < kSettleFrames; ++frame) island.player.Step();
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    for (int frame = 0; frame < kMeasuredFrames; ++frame) island.player.Step();
    // In seconds, as the library expects: 300 frames that took 0.15 s together are reported as
    // 0.0005 s, or half a millisecond a frame.
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count() /
                           kMeasuredFrames);
  }
}

void StepAnIsland(benchmark::State& state) {
  Island island;
  MeasureFrames(state, island);
}
BENCHMARK(StepAnIsland)->UseManualTime()->Iterations(3);

void StepAnIslandWithAHundredWalkers(benchmark::State& state) {
  Island island;
  const int walkers = AddWalkers(kWalkers);
  // After this the timed loop makes no iteration, and the run is reported as failed rather than as
  // a fast one.
  if (walkers < kWalkers) state.SkipWithError("the island has no room for the walkers");
  state.counters["walkers"] = walkers;
  MeasureFrames(state, island);
}
BENCHMARK(StepAnIslandWithAHundredWalkers)->UseManualTime()->Iterations(3);
// Their trees, walks and draw orders take a small share of a frame at 60 a second.
[[maybe_unused]] const bool walkersHaveBudget = AddBudget("StepAnIslandWithAHundredWalkers", 1ms);

}  // namespace
}  // namespace bench
