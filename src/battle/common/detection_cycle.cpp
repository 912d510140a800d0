/*
 * Keeps one repeating task at a time: Start does nothing while the held task is unfinished, and
 * Stop cancels it so that Start works again.
 */
#include "battle/common/detection_cycle.h"

namespace thornvale {

void DetectionCycle::Start(Routines& routines, float period, Callback<> step) {
  if (_task && !_task->IsDone()) return;
  _task = routines.Start(Repeat(period, std::move(step)));
}

void DetectionCycle::Stop() {
  if (_task) _task->Cancel();
  _task.reset();
}

Task<> DetectionCycle::Repeat(float period, Callback<> step) {
  for (;;) {
    co_await Delay(period);
    step();
  }
}

}  // namespace thornvale
