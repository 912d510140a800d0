#include "core/class_registry.h"
#include "world/input/gesture_service_impl.h"

namespace thornvale {

void RegisterWorld(ClassRegistry& registry) { registry.Add<GestureServiceImpl, IGestureService>(); }

}  // namespace thornvale
