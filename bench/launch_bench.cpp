#include "bench/launch_bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "bench/budget.h"
#include "engine/base/run_local.h"
#include "tests/support/journey_player.h"
#include "tests/support/journey_server.h"
#include "ui/ui_service.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

// The real client against the sandbox in memory, as a journey runs it. Its clock is simulated, so
// the waits that the game means to make take no processor time.
struct PlayedIsland {
  PlayedIsland() { player.EnterIsland(); }
  ~PlayedIsland() {
    player.Quit();
    engine::EndRun();
  }

  thornvale::JourneyServer server;
  thornvale::JourneyPlayer player{server};
};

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
BENCHMARK(LaunchToTheIsland)->UseManualTime()->Iterations(1);
[[maybe_unused]] const bool launchHasBudget = AddBudget("LaunchToTheIsland", 1000ms);
MEMORY_BUDGET(LaunchToTheIsland, 200);

// Views that a player opens from the island without choosing anything first.
constexpr const char* kViews[] = {
    "WareHouseView", "FarmStoreView", "OrderView",   "MarketView",
    "AboutGameView", "HistoryView",   "dialog_edit",
};

bool Opens(PlayedIsland& island, const std::string& key) {
  thornvale::OpenView(key);
  island.player.Wait(1);
  return thornvale::UIManager::Instance()->IsOpened(key);
}

void Close(PlayedIsland& island, const std::string& key) {
  thornvale::UIManager::Instance()->CloseView(key);
  island.player.Wait(1);
}

// The slowest of the views to open for the second time, to its first frame on the screen.
void OpenAViewAgain(benchmark::State& state) {
  PlayedIsland island;
  for (const std::string key : kViews) {
    if (!Opens(island, key)) state.SkipWithError((key + " did not open").c_str());
    Close(island, key);
  }
  for (auto _ : state) {
    Milliseconds slowest{0};
    for (const std::string key : kViews) {
      const Clock::time_point start = Clock::now();
      thornvale::OpenView(key);
      island.player.Step();
      const Milliseconds time = Clock::now() - start;
      if (time > slowest) state.SetLabel(key);
      slowest = std::max(slowest, time);
      state.PauseTiming();
      Close(island, key);
      state.ResumeTiming();
    }
    state.SetIterationTime(std::chrono::duration<double>(slowest).count());
  }
}
BENCHMARK(OpenAViewAgain)->UseManualTime()->Iterations(3);
[[maybe_unused]] const bool viewsHaveBudget = AddBudget("OpenAViewAgain", 8ms);

}  // namespace

int LaunchOnce() {
  PlayedIsland island;
  for (const std::string& error : island.player.Errors()) fmt::print(stderr, "{}\n", error);
  return island.player.Errors().empty() ? 0 : 1;
}

}  // namespace bench
