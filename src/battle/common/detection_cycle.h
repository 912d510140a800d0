#pragma once

#include <optional>

#include "core/prelude.h"

namespace thornvale {

// A fighter's look for foes, repeated every `period` seconds on its routines from one period on;
// a look already under way is not started twice.
class DetectionCycle {
 public:
  void Start(Routines& routines, float period, Callback<> step);
  void Stop();

 private:
  static Task<> Repeat(float period, Callback<> step);

  std::optional<Task<>> _task;
};

}  // namespace thornvale
