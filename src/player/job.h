#pragma once

#include <cstdint>

namespace thornvale {

// When a timed job starts and ends, in the units of the record that it comes from.
struct Job {
  int64_t startTicks = 0;
  int64_t endTicks = 0;
};

}  // namespace thornvale
