#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <variant>

// A benchmark with a limit on the time of one iteration, which ./check bench enforces:
//
//   void FindAPath(benchmark::State& state) {
//     for (auto _ : state) ...
//   }
//   BUDGET(FindAPath, 2ms);
//
// The limit may also be the name of a plain BENCHMARK, which it must then not be slower than, or
// `bench::Times(2, "FindAPath")`: at most twice as slow as that one.
//
// A benchmark that sets the counter kPeakMegabytes may also have a MEMORY_BUDGET in megabytes.
#define BUDGET(function, limit) \
  BENCHMARK(function);          \
  [[maybe_unused]] const bool function##HasBudget = bench::AddBudget(#function, limit)

#define MEMORY_BUDGET(function, megabytes)                \
  [[maybe_unused]] const bool function##HasMemoryBudget = \
      bench::AddMemoryBudget(#function, megabytes)

namespace bench {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;

// Another benchmark's time, times a factor.
struct Relative {
  Relative(const char* rival) : rival(rival) {}
  Relative(std::string rival, double factor) : rival(std::move(rival)), factor(factor) {}

  std::string rival;
  double factor = 1;
};
using Limit = std::variant<Milliseconds, Relative>;

inline Relative Times(double factor, std::string rival) { return {std::move(rival), factor}; }

inline constexpr const char* kPeakMegabytes = "peak_MB";

bool AddBudget(std::string benchmark, Limit limit);
bool AddMemoryBudget(std::string benchmark, double megabytes);

}  // namespace bench
