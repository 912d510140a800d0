/*
 * Enters the world's services and components into a class registry. The two services are added
 * together with the interface that they serve, the others by their class alone. The classes of the
 * scenery have a function of their own, RegisterScenery.
 */
#include "core/class_registry.h"
#include "world/camera/audio_listener_in_camera_scale.h"
#include "world/camera/auto_hide_or_show_spint.h"
#include "world/camera/perspective_camera.h"
#include "world/input/gesture_service_impl.h"
#include "world/objects/fence_contrller.h"
#include "world/regions/unlock_query_service.h"

namespace thornvale {

void RegisterWorld(ClassRegistry& registry) {
  registry.Add<GestureServiceImpl, IGestureService>();
  registry.Add<UnlockQueryService, IUnlockQuery>();
  registry.Add<AudioListenerInCameraScale>();
  registry.Add<AutoHideOrShowSpint>();
  registry.Add<PerspectiveCamera>();
  registry.Add<ExclusiveCamera>();
  registry.Add<FenceTile>();
  registry.Add<FenceObject>();
}

}  // namespace thornvale
