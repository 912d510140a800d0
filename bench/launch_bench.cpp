#include "bench/launch_bench.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "bench/budget.h"
#include "bench/level_thirty.h"
#include "ui/ui_service.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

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

// The views that a player opens from the island without choosing anything first, as the features
// that lead to them open them.
constexpr const char* kViews[] = {
    "AboutGameView",
    "AccountDeletionView",
    "ADVIPView",
    "BluePrintView",
    "BuyCommonItemView",
    "BuyCommonView",
    "CommonMaskEffTip",
    "CommonMaskTip",
    "dialog_edit",
    "dialog_farm_reap",
    "DownloadView",
    "FarmStoreNoPoepleView",
    "FarmStoreView",
    "GameFeed",
    "GameFeedReward",
    "GameFeedTips",
    "HistoryView",
    "JouneryPhotoPackageRewardView",
    "LevelShowView",
    "MainDmConfirmView",
    "MarketView",
    "OfficeSupport",
    "OpenChestBoxView",
    "OrderView",
    "PopUpCommonView_1Icon1Text",
    "PopupTipTwoBtn2",
    "PrivacyView",
    "RankingActivityWingView",
    "RareRewardView",
    "RewardView",
    "RewardView1",
    "SelectItemView",
    "SelectServerView",
    "ShipOrderRewardView",
    "ShipOrderView",
    "ShipRankView",
    "ShipVipView",
    "SwitchNumView",
    "UnlockNoticeView",
    "WareHouseExceedView",
    "WareHouseView",
    "WishingWellView",
    "AccountLevelUpView",
    "MainDmView",
    "InstanceFunctionView",
};

// With what it opened over itself, as its explanation.
void Close(LevelThirtyIsland& island, const std::string& key) {
  thornvale::UIManager::Instance()->CloseView(key);
  thornvale::UIManager::Instance()->CloseAllViewIgnoreHudAndLevelUpPanel();
  island.player.Wait(1);
  if (thornvale::UIManager::Instance()->IsOpened(key)) {
    throw std::runtime_error(fmt::format("{} did not close", key));
  }
}

// The time from the call that opens the view to its first frame on the screen.
Milliseconds OpenAndShow(LevelThirtyIsland& island, const std::string& key) {
  const Clock::time_point start = Clock::now();
  thornvale::OpenView(key);
  island.player.Step();
  const Milliseconds time = Clock::now() - start;
  island.player.Wait(1);
  if (!thornvale::UIManager::Instance()->IsOpened(key)) {
    throw std::runtime_error(fmt::format("{} did not open", key));
  }
  return time;
}

// The slowest of the views, each opened `times` times on one island, at its last opening.
void TimeTheSlowestView(benchmark::State& state, int times) {
  for (auto _ : state) {
    LevelThirtyIsland island;
    Milliseconds slowest{0};
    try {
      for (const std::string key : kViews) {
        for (int time = 1; time <= times; ++time) {
          const Milliseconds taken = OpenAndShow(island, key);
          if (time == times && taken > slowest) {
            slowest = taken;
            state.SetLabel(key);
          }
          Close(island, key);
        }
      }
    } catch (const std::exception& error) {
      state.SkipWithError(error.what());
    }
    state.SetIterationTime(std::chrono::duration<double>(slowest).count());
  }
}

void OpenAViewForTheFirstTime(benchmark::State& state) { TimeTheSlowestView(state, 1); }
BENCHMARK(OpenAViewForTheFirstTime)->UseManualTime()->Iterations(1)->Repetitions(3);
[[maybe_unused]] const bool firstViewsHaveBudget = AddBudget("OpenAViewForTheFirstTime", 30ms);

void OpenAViewAgain(benchmark::State& state) { TimeTheSlowestView(state, 2); }
BENCHMARK(OpenAViewAgain)->UseManualTime()->Iterations(1)->Repetitions(3);
[[maybe_unused]] const bool viewsHaveBudget = AddBudget("OpenAViewAgain", 5ms);

}  // namespace

int LaunchOnce() {
  LevelThirtyIsland island;
  for (const std::string& error : island.player.Errors()) fmt::print(stderr, "{}\n", error);
  return island.player.Errors().empty() ? 0 : 1;
}

}  // namespace bench
