#pragma once

#include "core/prelude.h"
#include "engine/scene/node.h"

namespace thornvale {

// Waits that end with their node.
class WaitMono : public Component {
 public:
  // Calls back after half a second, whatever is asked, in place of the wait before.
  void Delay(float /*duration*/, Callback<> callback) {
    StopRoutines();
    StartRoutine(After(DelayReal(0.5f), std::move(callback)));
  }
  Task<> OnWaitTask(float duration, Callback<> callback) {
    return After(engine::Delay(duration), std::move(callback));
  }

 private:
  Task<> After(auto wait, Callback<> callback) {
    co_await wait;
    callback();
  }
};

}  // namespace thornvale
