/*
 * Enters the SDK service, the interface server, the event module and the server log in the
 * registry, both services paired with their interfaces.
 */
#include "core/class_registry.h"
#include "sdk/analytics/event_module.h"
#include "sdk/native/sdk_interface_server.h"
#include "sdk/sdk_service_impl.h"
#include "sdk/server_log_service.h"

namespace thornvale {

void RegisterSdk(ClassRegistry& registry) {
  registry.Add<SDKServiceImpl, ISdkService>(1000);
  registry.Add<SDKInterfaceServer>();
  registry.Add<EventModule>();
  registry.Add<ServerLogServiceImpl, IServerLogService>();
}

}  // namespace thornvale
