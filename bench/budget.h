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
// The limit may also be the name of a plain BENCHMARK, which it must then not be slower than.
#define BUDGET(function, limit) \
  BENCHMARK(function);          \
  [[maybe_unused]] const bool function##HasBudget = bench::AddBudget(#function, limit)

namespace bench {

using namespace std::chrono_literals;
using Milliseconds = std::chrono::duration<double, std::milli>;
using Limit = std::variant<Milliseconds, std::string>;

bool AddBudget(std::string benchmark, Limit limit);

}  // namespace bench
