#pragma once

#include "core/prelude.h"
#include "engine/base/observable.h"
#include "protos/fwd.h"

namespace thornvale {

// While vigor is below its cap, asks the server for what has recharged and waits as long as it
// says.
class VigorRecharge : public RefCounted {
 public:
  // Sends a request, or stops the wait, if the balance calls for it.
  void Check();
  // Checks every two minutes, which takes up a request that failed.
  void Tick(float seconds);
  void Stop();

  // The id of the Timer that runs until the next request, or 0.
  Observable<int> timer;

 private:
  void OnReply(const Ref<protos::Refresh_Vigor_S>& reply);
  void CloseTimer();

  bool _isSendToServer = false;
  float _sinceCheck = 0;
};

}  // namespace thornvale
