#pragma once

#include <string>

#include "core/prelude.h"

namespace thornvale {

// Plays the story's timelines: over the interface, or in the world around a centre.
class TimelineManager {
 public:
  static void CreateUITimeLine(const std::string& path, float duration, Callback<> onClose,
                               bool canSkip);
  static void CreateTimeLine(const std::string& path, float duration, Callback<> onClose,
                             Vec3 center = Vec3(0));
};

}  // namespace thornvale
