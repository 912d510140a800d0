#pragma once

#include <cstdint>

namespace thornvale {

// The generator that the server uses too, so that a predicted outcome matches the real one. A
// negative seed gives negative draws.
class LCGRandom {
 public:
  explicit LCGRandom(int64_t seed) : state(seed) {}

  // `max` must be positive.
  int64_t Next(int max) {
    state = static_cast<int64_t>(static_cast<uint64_t>(state) * a + c) % m;
    return state % max;
  }

 private:
  static constexpr uint64_t a = 1664525;
  static constexpr uint64_t c = 1013904223;
  static constexpr int64_t m = int64_t{1} << 32;

  int64_t state;
};

}  // namespace thornvale
