#pragma once

#include <cstdint>
#include <optional>

#include "core/singleton.h"

namespace thornvale {

// The frames of the last whole second, for the settings view and the analytics.
class FrameRateMeter : public Singleton<FrameRateMeter> {
 public:
  int64_t mLastFps = 0;

  // Once a frame.
  void UpdateTick(int64_t nowMilliseconds) {
    ++mFrameCount;
    if (!mLastFrameTime) mLastFrameTime = nowMilliseconds;
    const int64_t elapsed = nowMilliseconds - *mLastFrameTime;
    if (elapsed < 1000) return;
    mLastFps = mFrameCount * 1000 / elapsed;
    mFrameCount = 0;
    mLastFrameTime = nowMilliseconds;
  }

 private:
  int64_t mFrameCount = 0;
  std::optional<int64_t> mLastFrameTime;
};

}  // namespace thornvale
