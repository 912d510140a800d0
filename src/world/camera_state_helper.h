#pragma once

#include "core/prelude.h"
#include "protos/fwd.h"

namespace thornvale {

// Remembers where the player left the camera on each island. `activityInfo` is the server's record
// of the activity that a time-limited island belongs to.
class CameraStateHelper {
 public:
  static void Save(int instanceId, const Ref<protos::ActivityInfo>& activityInfo);
  // The first entry zooms in; the home island always starts from its first view.
  static void Load(bool isFirstEnter, const Ref<protos::ActivityInfo>& activityInfo,
                   Callback<> cameraAnimComplete = {});
  static void ClearIsland();
  // Zooms out to at least that size.
  static void ChangeMainCameraLessSize(float value);
};

}  // namespace thornvale
