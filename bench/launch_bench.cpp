#include "bench/launch_bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "bench/budget.h"
#include "bench/level_thirty.h"

namespace bench {
namespace {

double Seconds(const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; }

// Runs this program again to launch the client once; gives its processor time and peak memory.
bool LaunchInAProcessOfItsOwn(rusage& usage) {
  const pid_t child = fork();
  if (child == 0) {
    execl("/proc/self/exe", "thornvale_bench", kLaunchOnce, nullptr);
    _exit(127);
  }
  int status = 0;
  return child > 0 && wait4(child, &status, 0, &usage) == child && WIFEXITED(status) &&
         WEXITSTATUS(status) == 0;
}

// From the start of the program to an island that can be played, in processor time.
void LaunchToTheIsland(benchmark::State& state) {
  for (auto _ : state) {
    rusage usage{};
    if (!LaunchInAProcessOfItsOwn(usage)) {
      state.SkipWithError("the client did not reach the island");
      break;
    }
    state.SetIterationTime(Seconds(usage.ru_utime) + Seconds(usage.ru_stime));
    state.counters[kPeakMegabytes] = static_cast<double>(usage.ru_maxrss) / 1024;
  }
}
BENCHMARK(LaunchToTheIsland)->UseManualTime()->Iterations(1)->Repetitions(5);
[[maybe_unused]] const bool launchHasBudget = AddBudget("LaunchToTheIsland", 500ms);
MEMORY_BUDGET(LaunchToTheIsland, 200);

}  // namespace

int LaunchOnce() {
  LevelThirtyIsland island;
  for (const std::string& error : island.player.Errors()) fmt::print(stderr, "{}\n", error);
  return island.player.Errors().empty() ? 0 : 1;
}

}  // namespace bench
