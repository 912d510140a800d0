/*
 * Runs the benchmarks and exits with 0 only if none failed and the budgets of those that ran are
 * met. The budgets are registered by name while the program's globals are initialized, before main
 * starts. BestTimes then gathers the results as the library reports them, and its Judge, called
 * after the run, compares the two by name. Given one of three special arguments, the program does
 * that single launch or measurement instead and leaves.
 */
#include <fmt/format.h>

#include <map>
#include <string_view>
#include <vector>

#include "bench/budget.h"
#include "bench/launch_bench.h"
#include "bench/window_bench.h"

namespace bench {
namespace {

// A static inside a function, because AddBudget is called from initializers of globals in other
// files, whose order is not fixed. The map is built at the first call, whichever file makes it.
std::map<std::string, Limit>& Budgets() {
  static std::map<std::string, Limit> budgets;
  return budgets;
}

std::map<std::string, double>& MemoryBudgets() {
  static std::map<std::string, double> budgets;
  return budgets;
}

// Keeps each benchmark's best repetition: the one that the rest of the machine disturbed least.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean, which are no
      // repetition of their own.
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) {
        fmt::print("{} failed: {}\n", run.run_name.function_name, run.error_message);
        // One failed repetition fails the whole verdict, even if others of the same benchmark
        // succeeded.
        _failed = true;
        continue;
      }
      // The accumulated time is in seconds over all iterations: 0.5 s for 250 of them gives 2 ms.
      const Milliseconds time(1000 * run.real_accumulated_time / run.iterations);
      // The first repetition puts in its own time and so passes the `<=` below, which gives every
      // name in _times a label, perhaps an empty one; JudgeOne relies on that. Repetitions of 5, 4
      // and 6 ms leave 4 and its label.
      Milliseconds& best = _times.try_emplace(run.run_name.function_name, time).first->second;
      if (time <= best) _labels[run.run_name.function_name] = run.report_label;
      best = std::min(best, time);
      if (const auto peak = run.counters.find(kPeakMegabytes); peak != run.counters.end()) {
        // Kept apart from the best time, so the lowest peak may come from another repetition.
        double& lowest =
            _peaks.try_emplace(run.run_name.function_name, peak->second.value).first->second;
        lowest = std::min(lowest, peak->second.value);
      }
    }
  }

  // Prints each figure beside its budget, and says whether all are met.
  bool Judge() const {
    // A run in which nothing was measured, as when a filter matches no benchmark, does not pass.
    bool met = !_failed && !_times.empty();
    for (const auto& [name, limit] : Budgets()) {
      // Budgets of benchmarks that were filtered out are passed over. `&=` does not short-circuit,
      // so the remaining lines are still printed after a miss.
      if (_times.contains(name)) met &= JudgeOne(name, limit);
    }
    for (const auto& [name, megabytes] : MemoryBudgets()) {
      if (_times.contains(name)) met &= JudgeMemory(name, megabytes);
    }
    return met;
  }

 private:
  bool JudgeOne(const std::string& name, const Limit& limit) const {
    const auto* relative = std::get_if<Relative>(&limit);
    // A filter that leaves out the rival makes this benchmark fail, as there is nothing to compare
    // it with.
    if (relative && !_times.contains(relative->rival)) {
      fmt::print("{} is measured against {}, which did not run\n", name, relative->rival);
      return false;
    }
    const Milliseconds time = _times.at(name);
    // A rival at 4 ms with a factor of 1.5 allows 6 ms. Both sides are best times, and a time
    // equal to the budget still passes.
    const Milliseconds budget =
        relative ? _times.at(relative->rival) * relative->factor : std::get<Milliseconds>(limit);
    const std::string against = !relative ? ""
                                : relative->factor == 1
                                    ? relative->rival
                                    : fmt::format("{} x {}", relative->factor, relative->rival);
    const std::string& label = _labels.at(name);
    fmt::print("{:<4} {:<36} {:9.3f} ms   budget {:9.3f} ms  {}{}{}\n",
               time <= budget ? "ok" : "OVER", name, time.count(), budget.count(), against,
               label.empty() ? "" : "  ", label);
    return time <= budget;
  }

  bool JudgeMemory(const std::string& name, double budget) const {
    if (!_peaks.contains(name)) {
      fmt::print("{} did not say how much memory it took\n", name);
      return false;
    }
    const double peak = _peaks.at(name);
    fmt::print("{:<4} {:<36} {:9.1f} MB   budget {:9.1f} MB  at the peak\n",
               peak <= budget ? "ok" : "OVER", name, peak, budget);
    return peak <= budget;
  }

  std::map<std::string, Milliseconds> _times;
  std::map<std::string, double> _peaks;
  // What the best repetition said of itself, as the slowest of the views it opened.
  std::map<std::string, std::string> _labels;
  bool _failed = false;
};

}  // namespace

// The first budget of a name stays; a second one for it is ignored and gives false.
bool AddBudget(std::string benchmark, Limit limit) {
  return Budgets().emplace(std::move(benchmark), std::move(limit)).second;
}

bool AddMemoryBudget(std::string benchmark, double megabytes) {
  return MemoryBudgets().emplace(std::move(benchmark), megabytes).second;
}

}  // namespace bench

int main(int argc, char** argv) {
  // Handled before the library sees the arguments. LaunchToTheIsland starts this same program this
  // way and reads the figures it prints.
  if (argc == 2 && std::string_view(argv[1]) == bench::kLaunchOnce) return bench::LaunchOnce(false);
  if (argc == 2 && std::string_view(argv[1]) == bench::kLaunchOnceInAWindow) {
    return bench::LaunchOnce(true);
  }
  if (argc == 2 && std::string_view(argv[1]) == bench::kMeasureInAWindow) {
    return bench::MeasureInAWindow();
  }
  std::string defaults[] = {"--benchmark_repetitions=10", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true"};
  std::vector<char*> arguments(argv, argv + argc);
  // Put in right after the program's name, ahead of the caller's own flags, which are parsed later
  // and so override these. The pointers lead into `defaults`, which must outlive them.
  for (std::string& argument : defaults) arguments.insert(arguments.begin() + 1, argument.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());

  bench::BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  return times.Judge() ? 0 : 1;
}
