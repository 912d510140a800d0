// The launch of a returning level-30 player, from the start of the program to an island that can be
// played. Each launch runs in a process of its own, which first makes the save by entering once,
// so that its figures are the launch's alone.
//
// The processor time is that of a launch without a window: the waits that the game means to make
// pass on a simulated clock, and the frames that they are made of cost nothing to draw, so what is
// left is the launch's own work. The peak memory is that of the same launch with its window; its
// processor time is printed beside, frames of the waits and all.

#include "bench/launch_bench.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "bench/budget.h"
#include "bench/level_thirty.h"

namespace bench {
namespace {

double ProcessorSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
  };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The most memory this process has held since the last ForgetThePeak, in megabytes.
double PeakMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

// Hands back what the first entry freed, and starts the peak afresh from what is held now.
void ForgetThePeak() {
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";
}

// What a launching process printed: "name value" lines.
using Figures = std::map<std::string, double>;

Figures LaunchInAProcessOfItsOwn(const char* how) {
  Figures figures;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
  std::FILE* run = popen(fmt::format("'{}' {}", self, how).c_str(), "r");
  if (!run) return figures;
  char line[256];
  char name[64];
  double value = 0;
  while (std::fgets(line, sizeof line, run)) {
    if (std::sscanf(line, "%63s %lf", name, &value) == 2) figures[name] = value;
  }
  if (pclose(run) != 0) figures.clear();
  return figures;
}

void LaunchToTheIsland(benchmark::State& state) {
  for (auto _ : state) {
    const Figures bare = LaunchInAProcessOfItsOwn(kLaunchOnce);
    const Figures windowed = LaunchInAProcessOfItsOwn(kLaunchOnceInAWindow);
    if (!bare.contains("processor_seconds") || !windowed.contains("peak_MB")) {
      state.SkipWithError("the client did not reach the island; is there a display?");
      break;
    }
    state.SetIterationTime(bare.at("processor_seconds"));
    state.counters[kPeakMegabytes] = windowed.at("peak_MB");
    state.SetLabel(fmt::format("{:.0f} MB without a window; {:.2f} s with it, its frames drawn",
                               bare.at("peak_MB"), windowed.at("processor_seconds")));
  }
}
BENCHMARK(LaunchToTheIsland)->UseManualTime()->Iterations(1)->Repetitions(3);
[[maybe_unused]] const bool launchHasBudget = AddBudget("LaunchToTheIsland", 500ms);
MEMORY_BUDGET(LaunchToTheIsland, 200);

}  // namespace

int LaunchOnce(bool window) {
  // Loading the program and its static data is part of a launch too.
  const double programStart = ProcessorSeconds();
  if (window) setenv("SDL_VIDEODRIVER", "x11", 1);
  LevelThirtyIsland island;
  island.player.Quit();
  ForgetThePeak();
  const double start = ProcessorSeconds();
  const double sandbox = island.EnterAgain(window);
  const double launch = programStart + ProcessorSeconds() - start - sandbox;
  for (const std::string& error : island.player.Errors()) fmt::print(stderr, "{}\n", error);
  if (!island.player.Errors().empty()) return 1;
  fmt::print("processor_seconds {}\npeak_MB {}\n", launch, PeakMegabytes());
  return 0;
}

}  // namespace bench
