/*
 * Turns pointer events on a node into plain callbacks, once for a click or repeatedly while held.
 * The callback should be set before the first event arrives, since the handlers call it without a
 * test.
 */
#pragma once

#include "core/prelude.h"
#include "engine/base/clock.h"
#include "engine/input/pointer_event.h"
#include "engine/scene/node.h"

namespace thornvale {

// Hears clicks on its node without being a button.
class PointerCallBack : public Component, public PointerClickHandler {
 public:
  void SetCallBack(Callback<> callback) { _callback = std::move(callback); }
  void OnPointerClick(PointerEvent&) override { _callback(); }

 private:
  Callback<> _callback;
};

// Calls back again and again while its node is held.
class LongPressButton : public Component,
                        public PointerDownHandler,
                        public PointerUpHandler,
                        public PointerExitHandler {
 public:
  void Repeat(Callback<> callback, float interval) {
    _callback = std::move(callback);
    _interval = interval;
  }

  void OnPointerDown(PointerEvent&) override { StartRoutine(Hold()); }
  void OnPointerUp(PointerEvent&) override { StopRoutines(); }
  void OnPointerExit(PointerEvent&) override { StopRoutines(); }

 private:
  // Waits before the first call, so a press shorter than the interval calls nothing; with 0.5
  // seconds, a hold of 1.2 gives two calls. The loop has no end of its own: release or leaving the
  // node stops it.
  Task<> Hold() {
    for (;;) {
      co_await DelayReal(_interval);
      _callback();
    }
  }

  Callback<> _callback;
  float _interval = 0;
};

}  // namespace thornvale
