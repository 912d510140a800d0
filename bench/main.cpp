#include <fmt/format.h>

#include <map>
#include <vector>

#include "bench/budget.h"

namespace bench {
namespace {

std::map<std::string, Limit>& Budgets() {
  static std::map<std::string, Limit> budgets;
  return budgets;
}

// Keeps each benchmark's best repetition: the one that the rest of the machine disturbed least.
class BestTimes : public benchmark::BenchmarkReporter {
 public:
  bool ReportContext(const Context&) override { return true; }

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration) continue;
      if (run.error_occurred) {
        fmt::print("{} failed: {}\n", run.run_name.function_name, run.error_message);
        _failed = true;
        continue;
      }
      const Milliseconds time(1000 * run.real_accumulated_time / run.iterations);
      Milliseconds& best = _times.try_emplace(run.run_name.function_name, time).first->second;
      best = std::min(best, time);
    }
  }

  // Prints each figure beside its budget, and says whether all are met.
  bool Judge() const {
    bool met = !_failed && !_times.empty();
    for (const auto& [name, limit] : Budgets()) {
      if (_times.contains(name)) met &= JudgeOne(name, limit);
    }
    return met;
  }

 private:
  bool JudgeOne(const std::string& name, const Limit& limit) const {
    const auto* rival = std::get_if<std::string>(&limit);
    if (rival && !_times.contains(*rival)) {
      fmt::print("{} is measured against {}, which did not run\n", name, *rival);
      return false;
    }
    const Milliseconds time = _times.at(name);
    const Milliseconds budget = rival ? _times.at(*rival) : std::get<Milliseconds>(limit);
    fmt::print("{:<4} {:<36} {:9.3f} ms   budget {:9.3f} ms  {}\n", time <= budget ? "ok" : "OVER",
               name, time.count(), budget.count(), rival ? *rival : "");
    return time <= budget;
  }

  std::map<std::string, Milliseconds> _times;
  bool _failed = false;
};

}  // namespace

bool AddBudget(std::string benchmark, Limit limit) {
  return Budgets().emplace(std::move(benchmark), std::move(limit)).second;
}

}  // namespace bench

int main(int argc, char** argv) {
  std::string defaults[] = {"--benchmark_repetitions=10", "--benchmark_min_time=0.1",
                            "--benchmark_enable_random_interleaving=true"};
  std::vector<char*> arguments(argv, argv + argc);
  for (std::string& argument : defaults) arguments.insert(arguments.begin() + 1, argument.data());
  int count = static_cast<int>(arguments.size());
  benchmark::Initialize(&count, arguments.data());

  bench::BestTimes times;
  benchmark::RunSpecifiedBenchmarks(&times);
  return times.Judge() ? 0 : 1;
}
