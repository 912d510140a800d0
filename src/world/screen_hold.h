#pragma once

#include "services/input/gesture_service.h"

namespace thornvale {

// Holds the whole screen while it lives, and lets go also when its routine is stopped first.
class ScreenHold {
 public:
  explicit ScreenHold(Ref<IGestureService> gestures) : _gestures(std::move(gestures)) {
    _gestures->LockScreen(LockType::All);
  }
  ~ScreenHold() { _gestures->UnlockScreen(LockType::All); }
  ScreenHold(const ScreenHold&) = delete;
  ScreenHold& operator=(const ScreenHold&) = delete;

 private:
  Ref<IGestureService> _gestures;
};

}  // namespace thornvale
