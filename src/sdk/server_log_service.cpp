/*
 * Posts one message with the device's country and id, both read from the SDK service at the moment
 * of sending.
 */
#include "sdk/server_log_service.h"

#include "core/game_app.h"
#include "net/net_manager.h"
#include "protos/login.h"
#include "services/platform/sdk_service.h"

namespace thornvale {

void ServerLogServiceImpl::SendLoginLog() {
  const auto sdk = Injected<ISdkService>();
  protos::LoginLog_C request;
  request.country = sdk->GetCountry();
  request.deviceId = sdk->GetDeviceID();
  NetManager::Post(request);
}

}  // namespace thornvale
