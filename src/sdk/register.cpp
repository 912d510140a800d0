#include "core/class_registry.h"
#include "sdk/native/sdk_interface_server.h"
#include "sdk/sdk_service_impl.h"

namespace thornvale {

void RegisterSdk(ClassRegistry& registry) {
  registry.Add<SDKServiceImpl, ISdkService>();
  registry.Add<SDKInterfaceServer>();
}

}  // namespace thornvale
