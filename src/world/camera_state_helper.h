#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// Remembers where the player left the camera on each island.
class CameraStateHelper {
 public:
  static void Save(int instanceId, const Ref<protos::ActivityInfo>& activityInfo);
};

}  // namespace thornvale
